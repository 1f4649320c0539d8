/*
 * Gives the player the weapon in slot weaponNumber, or ammunition if it is already owned. A new
 * weapon may first push another out through makeRoom, then is marked as owned and selected before
 * the total is updated. RemovePickup plays the sound and takes the object away only if removeOnUse
 * is set. Separately, DestroyWeapon sets a deadline that update checks.
 */
#include "player/WeaponPickup.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "player/PlayerWeapons.h"
#include "player/WeaponBehavior.h"

namespace velkrin {

namespace {
float now(const Engine& e) {
    return static_cast<float>(e.time().time);
}
}  // namespace

void WeaponPickup::PickUpItem() {
    PlayerWeapons* inventory = playerWeapons();
    WeaponBehavior* offered = inventory ? inventory->weaponAt(weaponNumber) : nullptr;
    if (!offered) return;
    if (offered->haveWeapon) {
        // Zero swing delay marks a gun; owned melee weapons never gain ammunition here.
        bool isGun = offered->meleeSwingDelay == 0;
        if (offered->ammo < offered->maxAmmo && removeOnUse && isGun) {
            // Capped at maxAmmo: 990 plus a clip of 30 with a maximum of 999 gives 999, and the
            // surplus is lost.
            offered->ammo = std::min(offered->ammo + offered->bulletsPerClip, offered->maxAmmo);
            RemovePickup();
        } else {
            playAtPickup(fullSound);
        }
        return;
    }
    if (inventory->totalWeapons >= inventory->maxWeapons && offered->addsToTotalWeaps)
        makeRoom(*inventory, *offered);
    offered->haveWeapon = true;
    offered->dropWillDupe = !removeOnUse;
    inventory->SelectWeapon(offered->weaponNumber);
    inventory->UpdateTotalWeapons();
    RemovePickup();
}

// Prefers to give up the weapon in hand; only if that one is not droppable does it search the
// other slots.
void WeaponPickup::makeRoom(PlayerWeapons& inventory, WeaponBehavior& offered) {
    WeaponBehavior* current = inventory.CurrentWeaponBehaviorComponent.get();
    if (current && current->droppable) {
        if (removeOnUse && !offered.dropWillDupe && !current->dropWillDupe) {
            inventory.DropWeapon(inventory.currentWeapon);
        } else {  // a swap with a pickup that stays
            current->haveWeapon = false;
            current->dropWillDupe = false;
            offered.dropWillDupe = true;
        }
        return;
    }
    auto droppableFrom = [&](int from) {
        for (int i = from; i < inventory.weaponCount(); ++i)
            if (WeaponBehavior* w = inventory.weaponAt(i); w && w->haveWeapon && w->droppable)
                return i;
        return -1;
    };
    // Searches from the current slot to the end, then from slot 0, so the nearest later weapon
    // goes first.
    int found = droppableFrom(inventory.currentWeapon);
    if (found < 0) found = droppableFrom(0);
    if (found >= 0) weaponToDrop = found;
    if (removeOnUse && !offered.dropWillDupe) {
        inventory.DropWeapon(weaponToDrop);
    } else if (WeaponBehavior* dropped = inventory.weaponAt(weaponToDrop)) {
        dropped->haveWeapon = false;
        dropped->dropWillDupe = false;
        offered.dropWillDupe = true;
    }
}

bool WeaponPickup::canTake() const {
    PlayerWeapons* inventory = playerWeapons();
    WeaponBehavior* offered = inventory ? inventory->weaponAt(weaponNumber) : nullptr;
    if (!offered) return false;
    if (offered->haveWeapon) return offered->ammo < offered->maxAmmo;
    return true;
}

void WeaponPickup::RemovePickup() {
    playAtPickup(pickupSound);
    if (removeOnUse) removePickup();
}

// Called at time 12 with a wait of 5, removal comes in the first update after 17. Another call
// replaces the deadline.
void WeaponPickup::DestroyWeapon(float waitTime) {
    startTime = now(engine());
    destroyAt_ = startTime + waitTime;
}

void WeaponPickup::update() {
    // A negative destroyAt_ means no removal is pending.
    if (destroyAt_ >= 0 && now(engine()) > destroyAt_) {
        destroyAt_ = -1;
        removePickup();
    }
}

}  // namespace velkrin
