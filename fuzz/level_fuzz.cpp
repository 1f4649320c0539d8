// A level file (data/levels/NN.json): any text is a level or a DataError naming the field.
#include "FuzzInput.h"
#include "content/levels/LevelTemplate.h"
#include "platform/data/DataFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        velkrin::content::LevelTemplate::read(
            velkrin::DataFile::parse(velkrin::fuzz::text(data, size), "level.json"));
    } catch (const velkrin::DataError&) {
    }
    return 0;
}
