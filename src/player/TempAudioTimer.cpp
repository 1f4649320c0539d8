/*
 * Switches an object off when its audio clip should have ended, with a restart replacing the timer
 * already running.
 */
#include "player/TempAudioTimer.h"

#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"

namespace velkrin {

void TempAudioTimer::awake() {
    if (!aSource) aSource = object().getComponent<AudioSource>();
    if (!obj) obj = &object();
}

void TempAudioTimer::StartTimer() {
    if (!aSource || !aSource->clip) return;
    double length = aSource->clip->length();
    // A 2 s clip at pitch 0.5 takes 4 s; a pitch near zero falls back to the plain length.
    float pitch = std::abs(aSource->pitch);
    stopRoutine("Timer");
    startRoutine("Timer", waitForClip(pitch > 0.01f ? length / pitch : length));
}

Routine TempAudioTimer::waitForClip(double seconds) {
    co_await wait(seconds);
    if (obj) obj->setActive(false);
}

}  // namespace velkrin
