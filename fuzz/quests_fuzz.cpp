// The quest table (data/quests.json): any text is a table of a hundred quests or a
// DataError.
#include <cassert>

#include "FuzzInput.h"
#include "content/data/QuestData.h"
#include "platform/data/DataFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        velkrin::QuestTable table = velkrin::content::readQuestTable(
            velkrin::DataFile::parse(velkrin::fuzz::text(data, size), "quests.json"));
        assert(table.Target.size() == table.medal.size());
    } catch (const velkrin::DataError&) {
    }
    return 0;
}
