#include "player/SmoothMouseLook.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/input/InputService.h"
#include "platform/prefs/PreferenceStore.h"
#include "state/PrefKeys.h"

namespace velkrin {

namespace {
constexpr float kDegreesPerUnit = 2.0f;  // one axis unit: ten pixels of mouse travel
constexpr float kStickDegreesPerSecond = 140.0f;
constexpr float kKickSettlePerSecond = 8.0f;
}  // namespace

void SmoothMouseLook::start() { sensitivity = engine().prefs().getFloat(keys::kSensivity, 1.0f); }

void SmoothMouseLook::setrotation(float yaw) {
    yaw_ = yaw;
    pitch_ = 0;
}

void SmoothMouseLook::update() {
    Object* bob = object().parent();
    Object* rig = bob ? bob->parent() : nullptr;
    if (!rig) return;
    if (auto* input = engine().service<InputService>()) {
        const InputState& s = input->state();
        float dt = engine().time().deltaTime;
        float k = sensitivity * kDegreesPerUnit;
        yaw_ += s.getAxis("Mouse X") * k + s.getAxis("Joystick Look X") * kStickDegreesPerSecond * dt;
        pitch_ -= s.getAxis("Mouse Y") * k + s.getAxis("Joystick Look Y") * kStickDegreesPerSecond * dt;
    }
    pitch_ -= recoilY;
    yaw_ += recoilX * 0.2f;
    recoilX = recoilY = 0;
    pitch_ = std::clamp(pitch_, minimumX, maximumX);
    rig->transform().setLocalEulerAngles({0, yaw_, 0});
    bob->transform().setLocalEulerAngles({pitch_, 0, 0});
    // A shot's kick tilts the camera itself; it settles back onto the look.
    float settle = std::min(1.0f, kKickSettlePerSecond * engine().time().deltaTime);
    transform().setLocalRotation(glm::slerp(transform().localRotation(), Quat(1, 0, 0, 0), settle));
}

}  // namespace velkrin
