#pragma once
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace velkrin {

class Animator;
class AudioSource;

/// Waits `delay` seconds of scaled time, then plays the source once (a source gone by then
/// is skipped).
Routine delayedSound(Ref<AudioSource> source, float delay);
/// Waits `delay` seconds of scaled time, then plays the animator's state from its start.
Routine delayedAnimation(Ref<Animator> animator, std::string state, float delay);

}  // namespace velkrin
