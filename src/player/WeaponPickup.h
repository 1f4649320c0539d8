#pragma once
#include "player/Pickup.h"

namespace velkrin {

class WeaponBehavior;

/// A weapon lying in the world (placed in a level, or dropped by a dead enemy). Taking it
/// draws it; a weapon already held takes a magazine of rounds instead. At full capacity the
/// weapon in hand (or the next droppable one) is dropped to make room.
class WeaponPickup : public Pickup {
public:
    /// The inventory index of the weapon it gives.
    int weaponNumber = 0;
    int weaponToDrop = 0;
    float startTime = 0;

    void update() override;

    void PickUpItem();
    void RemovePickup();
    /// Removes the pickup `waitTime` seconds from now.
    void DestroyWeapon(float waitTime);

    /// Whether the player could take it now (the crosshair shows it).
    bool canTake() const;

private:
    void makeRoom(PlayerWeapons& inventory, WeaponBehavior& offered);
    float destroyAt_ = -1;
};

}  // namespace velkrin
