#pragma once
#include "player/Pickup.h"

namespace velkrin {

/// Food: takes hunger away and heals a little, when the player's hunger is on and above 0.
class FoodPickup : public Pickup {
public:
    int hungerToRemove = 15;
    int healthToRestore = 5;

    void PickUpItem();
};

}  // namespace velkrin
