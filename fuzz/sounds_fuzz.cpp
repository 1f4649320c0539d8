// The kept set of sounds with their samples: any payload is a set of whole clips or none.
#include <cassert>

#include "FuzzInput.h"
#include "KeptPayload.h"
#include "content/sound/SoundLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto kept = velkrin::fuzz::keptPayload(velkrin::fuzz::text(data, size));
    velkrin::content::SoundLibrary::Clips clips;
    if (!velkrin::content::SoundLibrary::readBack(*kept, clips)) assert(clips.empty());
    for (const auto& [name, clip] : clips) {
        assert(clip && clip->name() == name);
        assert(clip->samples().size() == static_cast<size_t>(clip->frames() * clip->channels()));
    }
    return 0;
}
