#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/math/Math.h"

namespace velkrin {

class AudioSource;

/// One-shot sounds at a point in the world, through the pool's sound emitters (entry 0).
struct PlayAudioAtPos {
    /// Usual values: volume 0.75, blend 1, pitch 1, distances 1 to 500. Returns the source
    /// used, or null when no pool runs or sound effects are off.
    static AudioSource* PlayClipAt(ClipRef clip, const Vec3& pos, float vol = 0.75f,
                                   float blend = 1, float pitch = 1, float minDist = 1,
                                   float maxDist = 500);
};

}  // namespace velkrin
