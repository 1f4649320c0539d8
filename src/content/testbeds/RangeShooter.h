#pragma once
#include "content/prefabs/weapons/WeaponRig.h"
#include "platform/core/Behaviour.h"

namespace velkrin::content {

/// Drives the range's weapon rig: the mouse looks, 1 to 9 draw a weapon (firing, aiming and
/// reloading are the player's own inputs). With no player at the controls (`autoFire`), it fires from the hip
/// and then down the sights while it sweeps the aim across the targets, drawing the next gun
/// every `gunSeconds`.
class RangeShooter : public Behaviour {
public:
    WeaponRig rig;
    Ref<Object> cameraRig;
    bool autoFire = false;
    float gunSeconds = 4;
    int firstWeapon = 5;

    void start() override;
    void update() override;
    void onDisable() override;

private:
    void look();
    void sweep();
    void climb();
    int current_ = 0;
    float drawnAt_ = 0;
    float yaw_ = 0, pitch_ = 0;
};

}  // namespace velkrin::content
