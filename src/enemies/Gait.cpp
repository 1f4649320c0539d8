#include "enemies/Gait.h"

#include <algorithm>

#include "platform/animation/Animator.h"

namespace velkrin {

namespace {
// Below this share of the natural rate a gait looks frozen rather than slow.
constexpr float kSlowest = 0.35f;
constexpr float kFastest = 2.5f;

void scaleState(Animator& animator, const char* name, float groundSpeed, float animSpeed) {
    if (animSpeed <= 0) return;
    if (AnimationState* state = animator.state(name))
        state->speed = std::clamp(groundSpeed / animSpeed, kSlowest, kFastest);
}
}  // namespace

void matchGait(Animator& animator, float groundSpeed, float walkAnimSpeed, float runAnimSpeed) {
    scaleState(animator, "Walk", groundSpeed, walkAnimSpeed);
    scaleState(animator, "Run", groundSpeed, runAnimSpeed);
}

}  // namespace velkrin
