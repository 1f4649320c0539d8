/*
 * Tops up the reserve of the weapon in hand, then removes the pickup or gives it back to its pool.
 * The weapon is looked up at each use from the global gun index, which overwrites weaponNumber.
 * Without an inventory, a weapon or room in the reserve it returns before any sound or removal.
 */
#include "player/AmmoPickup.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "player/PlayerWeapons.h"
#include "player/VornObjectPool.h"
#include "player/WeaponBehavior.h"
#include "state/MissionEvents.h"
#include "state/PlayerPref.h"

namespace velkrin {

void AmmoPickup::PickUpItem() {
    PlayerWeapons* inventory = playerWeapons();
    if (!inventory) return;
    weaponNumber = PlayerPref::CurrentGunIndex;
    WeaponBehavior* weapon = inventory->weaponAt(weaponNumber);
    if (!weapon || weapon->ammo >= weapon->maxAmmo) return;
    // With 95 of 100 in reserve and 10 to add, the result is 100 and the surplus is lost.
    weapon->ammo = std::min(weapon->ammo + ammoToAdd, weapon->maxAmmo);
    if (MissionEvents* gp = controller()) gp->magzinefullanimation();
    playAtPickup(pickupSound);
    // A thrown weapon (a grenade) that had run out is held again.
    if (!weapon->doReload && !weapon->nonReloadWeapon && !weapon->haveWeapon) {
        weapon->haveWeapon = true;
        inventory->SelectWeapon(weapon->weaponNumber);
    }
    if (!removeOnUse) return;
    VornObjectPool* pool = VornObjectPool::instance();
    if (objectPoolIndex == 0 || !pool) {
        removePickup();
        return;
    }
    FreePooledObjects(object());
    pool->RecyclePooledObj(objectPoolIndex, &object());
}

}  // namespace velkrin
