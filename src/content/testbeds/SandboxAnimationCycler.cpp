/*
 * Adds up frame time and, whenever a period is full, fades the animator to the next state of a
 * looping list.
 */
#include "content/testbeds/SandboxAnimationCycler.h"

#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"

namespace velkrin::content {

void SandboxAnimationCycler::start() {
    clock_ = offset;
    if (auto* a = object().getComponent<Animator>(); a && !states.empty()) a->play(states[0]);
}

void SandboxAnimationCycler::update() {
    if (states.empty()) return;
    clock_ += engine().time().deltaTime;
    if (clock_ < secondsPerState) return;
    // Keeps the overshoot: 3.02 carries on from 0.02, and an offset of 7 catches up by one state a
    // frame.
    clock_ -= secondsPerState;
    index_ = (index_ + 1) % states.size();
    if (auto* a = object().getComponent<Animator>()) a->crossFade(states[index_], fade);
}

}  // namespace velkrin::content
