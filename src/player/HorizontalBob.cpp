/*
 * Runs a sine phase while the player moves on the ground, scales it to translateChange and smooths
 * it into dampOrg.
 */
#include "player/HorizontalBob.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Engine.h"
#include "platform/math/SmoothDamp.h"
#include "player/FPSRigidBodyWalker.h"

namespace velkrin {

void HorizontalBob::start() {
    if (!FPSWalkerComponent) FPSWalkerComponent = object().getComponent<FPSRigidBodyWalker>();
}

void HorizontalBob::update() {
    const Time& t = engine().time();
    const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    if (t.timeScale <= 0 || t.smoothDeltaTime <= 0 || !walker) return;
    float x = std::abs(walker->inputX), y = std::abs(walker->inputY);
    if (walker->moving && walker->grounded) {
        waveslice = std::sin(timer);
        timer += bobbingSpeed * std::max(x, y) * t.smoothDeltaTime;
        // Wrapping keeps the float phase small, so it stays precise on long walks.
        timer = std::fmod(timer, 2 * std::numbers::pi_v<float>);
    } else {
        timer = waveslice = 0;
    }
    // Diagonal input of 1 and 1 counts as 1, not 2.
    translateChange = waveslice * bobbingAmount * std::min(x + y, 1.0f);
    // Ironsights makes bobbingAmount proportional to the frame time; this division cancels that.
    dampTo = walker->moving ? translateChange / t.smoothDeltaTime * 0.01f : 0;
    dampOrg = math::smoothDamp(dampOrg, dampTo, dampVelocity_, walker->camDampSpeed, t.deltaTime);
}

}  // namespace velkrin
