/*
 * One use eases hunger or thirst and heals the player, or only plays the full sound when there is
 * no player or the need is off or at zero.
 */
#include "player/NeedPickup.h"

#include <algorithm>

#include "player/FPSPlayer.h"

namespace velkrin {

void NeedPickup::PickUpItem() {
    FPSPlayer* fps = player();
    bool hunger = need_ == Need::Hunger;
    bool on = fps && (hunger ? fps->usePlayerHunger : fps->usePlayerThirst);
    float points = !fps ? 0 : hunger ? fps->hungerPoints : fps->thirstPoints;
    if (!on || points <= 0) {
        playAtPickup(fullSound);
        return;
    }
    // Capped so the need stops at zero: relief 15 against 10 points gives -10.
    float change = -std::min(static_cast<float>(relief()), points);
    hunger ? fps->UpdateHunger(change) : fps->UpdateThirst(change);
    fps->HealPlayer(static_cast<float>(healthToRestore), false);
    playAtPickup(pickupSound);
    if (removeOnUse) removePickup();
}

}  // namespace velkrin
