/*
 * Heals the player who takes it, removes its map marker, plays the sound and then removes the
 * pickup if it is single-use. A player at full hitPoints leaves before any of this.
 */
#include "player/HealthPickup.h"

#include "platform/core/Engine.h"
#include "platform/minimap/MinimapMarker.h"
#include "player/FPSPlayer.h"
#include "state/MissionEvents.h"

namespace velkrin {

void HealthPickup::PickUpItem(Object* user) {
    FPSPlayer* fps = user ? user->getComponent<FPSPlayer>() : player();
    if (!fps || fps->hitPoints >= fps->maximumHitPoints) return;
    fps->HealPlayer(healthToAdd, false);
    if (MissionEvents* gp = controller()) {
        gp->healthTextanimate();
        if (MinimapMarker* marker = MMIcon.get()) {
            // Fetched first, because the marker component is gone after destroyImmediate.
            Object& markerObj = marker->object();
            marker->hide();
            marker->destroyImmediate();
            if (&markerObj != &object()) engine().destroy(&markerObj, 1.0f);
        }
    }
    playAtPickup(pickupSound);
    if (removeOnUse) removePickup();
}

}  // namespace velkrin
