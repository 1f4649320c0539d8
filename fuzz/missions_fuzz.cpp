// The mission table (data/missions.json): any text is a table or a DataError.
#include "FuzzInput.h"
#include "content/data/MissionTable.h"
#include "state/AllMissionInfo.h"
#include "platform/data/DataFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    velkrin::AllMissionInfo table;
    try {
        velkrin::content::readMissionTable(
            velkrin::DataFile::parse(velkrin::fuzz::text(data, size), "missions.json"), table);
    } catch (const velkrin::DataError&) {
    }
    return 0;
}
