/*
 * Takes away at most the thirst there is, then heals and plays the pickup sound; when the drink is
 * refused, only the full sound plays and it stays.
 */
#include "player/DrinkPickup.h"

#include <algorithm>

#include "player/FPSPlayer.h"

namespace velkrin {

void DrinkPickup::PickUpItem() {
    FPSPlayer* fps = player();
    if (!fps || !fps->usePlayerThirst || fps->thirstPoints <= 0) {
        playAtPickup(fullSound);
        return;
    }
    fps->UpdateThirst(-std::min(static_cast<float>(thirstToRemove), fps->thirstPoints));
    fps->HealPlayer(static_cast<float>(healthToRestore), false);
    playAtPickup(pickupSound);
    if (removeOnUse) removePickup();
}

}  // namespace velkrin
