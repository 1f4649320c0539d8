#include "content/testbeds/RangeShooter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Engine.h"
#include "platform/input/InputService.h"
#include "player/InputControl.h"
#include "player/SmoothMouseLook.h"
#include "player/WeaponBehavior.h"

namespace velkrin::content {

void RangeShooter::start() {
    current_ = firstWeapon;
    drawWeapon(rig, current_);
    drawnAt_ = static_cast<float>(engine().time().time);
}

void RangeShooter::look() {
    auto* input = engine().service<InputService>();
    InputControl* flags = rig.input.get();
    if (!input || !flags) return;
    InputState& s = input->state();
    flags->fireHold = s.getButton("Fire");
    flags->firePress = s.getButtonDown("Fire");
    flags->reloadPress = s.getButtonDown("Reload");
    flags->fireModePress = s.getButtonDown("Fire Mode");
    flags->grenadeHold = s.getButton("Throw Grenade");
    yaw_ += s.getAxis("Mouse X");
    pitch_ = std::clamp(pitch_ - s.getAxis("Mouse Y"), -60.0f, 60.0f);
    for (int n = 1; n <= 9; ++n)
        if (s.getButtonDown("Select Weapon " + std::to_string(n)) &&
            n < static_cast<int>(rig.weapons.size())) {
            current_ = n;
            drawWeapon(rig, current_);
        }
}

void RangeShooter::sweep() {
    auto t = static_cast<float>(engine().time().time);
    yaw_ = 14 * std::sin(t * 0.6f);
    pitch_ = 2 + 3 * std::sin(t * 1.3f);
    if (InputControl* flags = rig.input.get()) {
        bool semi = rig.weapons[current_] && rig.weapons[current_]->semiAuto;
        // Semi-automatic guns need a fresh press for every shot.
        flags->fireHold = !semi || static_cast<int>(t * 6) % 2 == 0;
    }
    if (t - drawnAt_ < gunSeconds) return;
    int guns = static_cast<int>(rig.weapons.size()) - 1;  // the grenade is last
    current_ = current_ + 1 >= guns ? 1 : current_ + 1;
    drawWeapon(rig, current_);
    drawnAt_ = t;
}

// The view climb of the shots pushes the look, as the mouse look does in a mission.
void RangeShooter::climb() {
    auto* look = rig.camera ? rig.camera->getComponent<SmoothMouseLook>() : nullptr;
    if (!look) return;
    pitch_ = std::clamp(pitch_ - look->recoilY, -60.0f, 60.0f);
    yaw_ += look->recoilX * 0.2f;
    look->recoilX = look->recoilY = 0;
}

void RangeShooter::update() {
    if (autoFire)
        sweep();
    else
        look();
    climb();
    if (cameraRig) cameraRig->transform().setLocalEulerAngles({0, yaw_, 0});
    // The kick climbs the camera itself; ease it back to the look.
    if (rig.camera) {
        Transform& cam = rig.camera->transform();
        Quat target = math::fromEuler({pitch_, 0, 0});
        float ease = std::min(1.0f, engine().time().deltaTime * 8);
        cam.setLocalRotation(glm::slerp(cam.localRotation(), target, ease));
    }
}

}  // namespace velkrin::content
