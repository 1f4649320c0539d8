#include "content/testbeds/RangeShooter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Engine.h"
#include "platform/input/InputService.h"
#include "player/SmoothMouseLook.h"
#include "player/WeaponBehavior.h"

namespace velkrin::content {

namespace {
// Of each gun's turn: fired from the hip, then down the sights, and the last part held still
// down the sights.
constexpr float kHipShare = 0.4f, kFiringShare = 0.8f;
}  // namespace

void RangeShooter::start() {
    current_ = firstWeapon;
    drawWeapon(rig, current_);
    drawnAt_ = static_cast<float>(engine().time().time);
}

void RangeShooter::onDisable() {
    if (!autoFire) return;
    for (const char* held : {"Fire", "Zoom"})
        engine().service<InputService>()->state().setButton(held, false);
}

void RangeShooter::look() {
    auto* input = engine().service<InputService>();
    InputState& s = input->state();
    yaw_ += s.getAxis("Mouse X");
    pitch_ = std::clamp(pitch_ - s.getAxis("Mouse Y"), -60.0f, 60.0f);
    for (int n = 1; n <= 9; ++n)
        if (s.getButtonDown("Select Weapon " + std::to_string(n)) &&
            n < static_cast<int>(rig.weapons.size())) {
            current_ = n;
            drawWeapon(rig, current_);
        }
}

/// Plays the range as a player would, through the named inputs the player's input reads:
/// fire held, or pressed again and again for the guns that fire once (or one burst) a press,
/// then the sights, with a still look down them at the end of each gun's turn.
void RangeShooter::sweep() {
    auto t = static_cast<float>(engine().time().time);
    yaw_ = 14 * std::sin(t * 0.6f);
    pitch_ = 2 + 3 * std::sin(t * 1.3f);
    InputState& input = engine().service<InputService>()->state();
    const WeaponBehavior* gun = rig.weapons[current_].get();
    bool pressEachShot = gun && (gun->semiAuto || gun->burstFire);
    float turn = (t - drawnAt_) / gunSeconds;
    bool trigger = !pressEachShot || static_cast<int>(t * 6) % 2 == 0;
    input.setButton("Fire", trigger && turn < kFiringShare);
    input.setButton("Zoom", turn > kHipShare);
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
    // The camera's own rotation carries the shots' kick, which the camera control settles.
    if (cameraRig) cameraRig->transform().setLocalEulerAngles({pitch_, yaw_, 0});
}

}  // namespace velkrin::content
