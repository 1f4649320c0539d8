#pragma once
#include "content/prefabs/weapons/WeaponRig.h"
#include "platform/core/Behaviour.h"

namespace velkrin::content {

/// On the player: draws the gun chosen as primary in the shop when the mission starts.
class StartingWeapon : public Behaviour {
public:
    WeaponRig rig;
    void start() override;
};

}  // namespace velkrin::content
