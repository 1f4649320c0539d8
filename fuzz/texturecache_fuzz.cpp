// A kept texture: any payload is a picture of the asked size or none. The first byte picks
// the size.
#include <cassert>

#include "FuzzInput.h"
#include "KeptPayload.h"
#include "content/art/TextureCache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int side = 1 + data[0] % 16;
    auto kept = velkrin::fuzz::keptPayload(velkrin::fuzz::text(data + 1, size - 1));
    if (auto image = velkrin::art::TextureCache::readBack(*kept, side))
        assert(image->width == side && image->height == side &&
               image->rgba.size() == static_cast<size_t>(side * side * 4));
    return 0;
}
