#pragma once
#include <memory>
#include <string>

#include "platform/animation/AnimationClip.h"

namespace velkrin {

/// One clip as it plays: its time, speed and blend weight.
struct AnimationState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1;  // negative plays backwards
    float time = 0;   // seconds played; keeps counting over loops
    float weight = 0;
    bool playing = false;

    float length() const { return clip ? clip->length() : 0; }
    /// Time over length: 0 at the start, 1 at the end of the first pass, 2.5 halfway
    /// through the third pass of a loop.
    float normalizedTime() const { return length() > 0 ? time / length() : 0; }
    void setNormalizedTime(float t) { time = t * length(); }
};

}  // namespace velkrin
