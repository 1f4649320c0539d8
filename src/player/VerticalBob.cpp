/*
 * Drives the walking bob from one oscillator. While the player steps, update() advances timer,
 * derives the height and angles from its sine and calls stepCycle() at each full turn; otherwise
 * it resets the wave and breathes slowly around the eye height. Both paths set dampTo, which
 * dampOrg then follows smoothly.
 */
#include "player/VerticalBob.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Engine.h"
#include "platform/math/SmoothDamp.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/Footsteps.h"
#include "player/WeaponPivot.h"

namespace velkrin {

namespace {
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
/// Bob angles in degrees per unit of the aim's pitch, yaw and roll amounts.
constexpr float kDegreesPerAmount = 20;
}  // namespace

void VerticalBob::start() {
    if (!FPSWalkerComponent) FPSWalkerComponent = object().getComponent<FPSRigidBodyWalker>();
    if (!FootstepsComponent) FootstepsComponent = object().getComponent<Footsteps>();
    // All three heights start at the walker's eye height, so the first frames have nothing to
    // damp.
    if (FPSWalkerComponent) dampOrg = dampTo = midpoint = FPSWalkerComponent->midPos;
}

void VerticalBob::stepCycle() {
    const FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    if (FootstepsComponent && !walker.noClimbingSfx) FootstepsComponent->FootstepSfx();
    if (WeaponPivotComponent) WeaponPivotComponent->PlayAnim();
}

void VerticalBob::update() {
    const Time& t = engine().time();
    const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    if (t.timeScale <= 0 || t.smoothDeltaTime <= 0 || !walker) return;
    midpoint = walker->midPos;
    float x = std::abs(walker->inputX), y = std::abs(walker->inputY);
    float input = std::min(x + y, 1.0f);
    bool stepping = walker->moving && (walker->grounded || walker->climbing || walker->swimming);
    if (stepping) {
        // At the default speed of 12 and full input a cycle lasts 2 pi / 12, about 0.52 s.
        float advance = bobbingSpeed * std::max(x, y) * t.smoothDeltaTime;
        timer += advance;
        // Yaw and roll run at half the rate, so they swing once to each side over two footsteps.
        timerRoll = std::fmod(timerRoll + advance * 0.5f, kTwoPi);
        if (timer > kTwoPi) {
            // The remainder is kept rather than set to zero, which holds the step rhythm steady at
            // uneven frame rates.
            timer -= kTwoPi;
            stepCycle();
        }
        waveslice = std::sin(timer);
        translateChange = waveslice * bobbingAmount * input;
        // The factor is 20 at 0.01 s a frame and 10 at 0.02 s, so it depends on the frame time.
        float toDegrees = kDegreesPerAmount / (100 * t.smoothDeltaTime);
        tempLocalEulerAngles =
            Vec3(std::sin(timer) * pitchingAmount, std::sin(timerRoll) * yawingAmount,
                 std::sin(timerRoll) * rollingAmount) *
            input * toDegrees;
        dampTo = midpoint + translateChange / t.smoothDeltaTime * 0.01f;
    } else {
        // Standing still on the ground keeps the sway's phase, so the next step swings on from
        // there; leaving the ground clears it.
        if (!walker->grounded) timerRoll = 0;
        timer = waveslice = translateChange = 0;
        tempLocalEulerAngles = Vec3(0);
        auto now = static_cast<float>(t.time);
        idleYBob = walker->swimming ? std::sin(1.65f * now) * 0.08f * swimBobAmt
                                    : std::sin(1.25f * now) * 0.015f * idleBobAmt;
        dampTo = midpoint + idleYBob;
    }
    dampOrg = math::smoothDamp(dampOrg, dampTo, dampVelocity_, walker->camDampSpeed, t.deltaTime);
}

}  // namespace velkrin
