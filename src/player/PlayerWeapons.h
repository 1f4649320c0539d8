#pragma once
#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"

namespace velkrin {

class WeaponBehavior;

/// The weapon holder's inventory state as the weapon in hand reads and writes it.
class PlayerWeapons : public Behaviour {
public:
    Ref<WeaponBehavior> CurrentWeaponBehaviorComponent;
    int currentWeapon = 0;
    int grenadeWeapon = 0;
    bool switching = false;
    bool displayingGrenade = false;
    bool offhandThrowActive = false;
    bool pullGrenadeState = false;
    bool grenadeThrownState = false;
    Color waterMuzzleFlashColor{0.4f, 0.6f, 1.0f, 1.0f};
    float sprintSwitchTime = 0;
    // How long an ejected shell rides with the weapon before it flies free.
    float shellParentTime = 0.5f;
    float shellBtParentTime = 0.2f;
    float shellDzParentTime = 0.1f;
};

}  // namespace velkrin
