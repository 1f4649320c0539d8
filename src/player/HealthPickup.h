#pragma once
#include "player/Pickup.h"

namespace velkrin {

class MinimapMarker;

/// A first-aid kit: heals by `healthToAdd` (never above 100). A player already at the
/// healing limit leaves it in place.
class HealthPickup : public Pickup {
public:
    float healthToAdd = 25;
    Ref<MinimapMarker> MMIcon;

    /// `user` is the player object taking it; null means the mission's player.
    void PickUpItem(Object* user = nullptr);
};

}  // namespace velkrin
