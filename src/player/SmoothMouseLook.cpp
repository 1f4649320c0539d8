/*
 * Turns look input into the local rotation of the camera rig. Nothing moves until setrotation()
 * has given the heading; from then on update() picks the sensitivity, turn() adds input to the
 * accumulated angles and apply() writes the result to the rig. Weapons add their climb to recoilX
 * and recoilY from outside, and turn() keeps look and climb together within the limits.
 */
#include "player/SmoothMouseLook.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "player/InputControl.h"
#include "state/PlayerPref.h"

namespace velkrin {

namespace {
constexpr float kUnsmoothedAfterMove = 0.1f;

Quat withoutRoll(const Quat& q) {
    Vec3 e = math::toEuler(q);
    return math::fromEuler({e.x, e.y, 0});
}
}  // namespace

void SmoothMouseLook::start() {
    if (!rig) {
        // The walk goes on to the root without stopping, so the outermost "Camera Rig" wins; the
        // input search below stops at the nearest component instead.
        for (Object* o = &object(); o; o = o->parent())
            if (o->name() == "Camera Rig") rig = o;
    }
    if (!InputComponent)
        for (Object* o = &object(); o && !InputComponent; o = o->parent())
            InputComponent = o->getComponent<InputControl>();
}

void SmoothMouseLook::setrotation(float y) {
    originalRotation = math::angleAxis(y, math::kUp);
    setangle = true;
    playerMovedTime = static_cast<float>(engine().time().time);
}

float SmoothMouseLook::scopeSensitivity(int fov) {
    struct Step {
        int upTo;
        float sensitivity;
    };
    static constexpr Step kSteps[] = {{4, 0.1f},  {8, 0.2f},  {13, 0.3f}, {14, 0.4f}, {15, 0.5f},
                                      {16, 0.6f}, {18, 0.7f}, {21, 0.8f}, {24, 0.9f}, {25, 1.0f}};
    // The first step that is not below the field of view wins: 20 degrees falls under the step for
    // 21 and gives 0.8.
    for (const Step& s : kSteps)
        if (fov <= s.upTo) return s.sensitivity;
    return -1;
}

float SmoothMouseLook::ClampAngle(float angle, float min, float max) {
    return std::clamp(std::fmod(angle, 360.0f), min, max);
}

void SmoothMouseLook::updateSensitivity() {
    if (!PlayerPref::IsZoom) {
        sensitivityAmt = sensitivity + PlayerPref::Sensitivity;
        return;
    }
    // A negative result leaves sensitivityAmt as it was, so a zoom wider than 25 degrees keeps the
    // last value.
    if (float scoped = scopeSensitivity(PlayerPref::Fov); scoped > 0) sensitivityAmt = scoped;
}

void SmoothMouseLook::turn(float lookX, float lookY, float scale) {
    float oldYaw = rotationX + recoilX;
    if (!dzAiming) {
        rotationX += lookX * sensitivityAmt * scale;
        rotationY += (invertVerticalLook ? -lookY : lookY) * sensitivityAmt * scale;
    }
    // A climb that would push the view past its limit is folded into the look at once.
    if (maximumY - lookY * sensitivityAmt * scale < recoilY) {
        rotationY += recoilY;
        recoilY = 0;
    }
    if (maximumX - lookX * sensitivityAmt * scale < recoilX) {
        rotationX += recoilX;
        recoilX = 0;
    }
    rotationX = ClampAngle(rotationX, minimumX, maximumX);
    // The limits shift by the climb so that the sum stays in range: with 5 degrees of climb and a
    // maximum of 85, the look itself stops at 80.
    rotationY = ClampAngle(rotationY, minimumY - recoilY, maximumY - recoilY);
    inputY = rotationY + recoilY;
    xQuaternion = math::angleAxis(rotationX + recoilX, math::kUp);
    yQuaternion = math::angleAxis(rotationY + recoilY, -math::kRight);
    // Yaw wraps at 360, so the change is taken as the shortest turn; a plain difference would jump
    // by a full circle.
    horizontalDelta = math::deltaAngle(oldYaw, rotationX + recoilX);
}

void SmoothMouseLook::apply() {
    if (thirdPerson || !rig) return;
    const Time& t = engine().time();
    Quat target = originalRotation * xQuaternion * yQuaternion;
    Transform& node = rig->transform();
    if (t.time - playerMovedTime < kUnsmoothedAfterMove) {
        node.setLocalRotation(withoutRoll(target));
        return;
    }
    // At normal speed and 1/60 s a frame this covers 0.35 of the remaining turn. update() has
    // already returned for a time scale of zero, so the division is defined.
    float factor = std::min(1.0f, smoothSpeed * t.smoothDeltaTime * 60 / t.timeScale);
    // Blending two level rotations can still tilt the view, so roll is removed after the slerp.
    node.setLocalRotation(withoutRoll(glm::slerp(node.localRotation(), target, factor)));
}

void SmoothMouseLook::update() {
    const Time& t = engine().time();
    if (!setangle || t.timeScale <= 0) return;
    updateSensitivity();
    if (t.smoothDeltaTime <= 0) return;
    float lookX = InputComponent ? InputComponent->lookX : 0;
    float lookY = InputComponent ? InputComponent->lookY : 0;
    turn(lookX, lookY, t.timeScale);
    apply();
}

}  // namespace velkrin
