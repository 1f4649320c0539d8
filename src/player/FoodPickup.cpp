/*
 * Eases hunger and heals, or only plays fullSound when hunger is off or zero.
 */
#include "player/FoodPickup.h"

#include <algorithm>

#include "player/FPSPlayer.h"

namespace velkrin {

void FoodPickup::PickUpItem() {
    FPSPlayer* fps = player();
    if (!fps || !fps->usePlayerHunger || fps->hungerPoints <= 0) {
        playAtPickup(fullSound);
        return;
    }
    // Capped at the hunger present: 10 points against 15 passes -10.
    fps->UpdateHunger(-std::min(static_cast<float>(hungerToRemove), fps->hungerPoints));
    fps->HealPlayer(static_cast<float>(healthToRestore), false);
    playAtPickup(pickupSound);
    if (removeOnUse) removePickup();
}

}  // namespace velkrin
