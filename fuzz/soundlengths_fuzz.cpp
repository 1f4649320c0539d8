// The kept lengths of the sounds (a headless run's set): any payload is a set of clips with
// a length and no samples, or none.
#include <cassert>

#include "FuzzInput.h"
#include "KeptPayload.h"
#include "content/sound/SoundLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto kept = velkrin::fuzz::keptPayload(velkrin::fuzz::text(data, size));
    velkrin::content::SoundLibrary::Clips clips;
    if (!velkrin::content::SoundLibrary::readBackLengths(*kept, clips)) assert(clips.empty());
    for (const auto& [name, clip] : clips) assert(clip && clip->frames() >= 0 && clip->length() >= 0);
    return 0;
}
