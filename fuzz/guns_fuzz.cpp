// The gun catalogue (data/guns.json): any text is a catalogue or a DataError.
#include "FuzzInput.h"
#include "content/data/GunCatalog.h"
#include "platform/data/DataFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        velkrin::content::readGunCatalog(
            velkrin::DataFile::parse(velkrin::fuzz::text(data, size), "guns.json"));
    } catch (const velkrin::DataError&) {
    }
    return 0;
}
