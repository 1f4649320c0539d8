#pragma once
#include "platform/audio/AudioClip.h"

namespace velkrin::content {

/// The player's own breathing: the short push of a jump, the panting when the sprint runs
/// out and the gasp on surfacing after a long dive. Made once, on first use.
struct BreathSounds {
    ClipRef jump, catchBreath, gasp;
};
const BreathSounds& breathSounds();

}  // namespace velkrin::content
