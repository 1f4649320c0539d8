#pragma once
#include "player/Pickup.h"

namespace velkrin {

/// A drink: takes thirst away and heals a little, when the player's thirst is on and above 0.
class DrinkPickup : public Pickup {
public:
    int thirstToRemove = 15;
    int healthToRestore = 5;

    void PickUpItem();
};

}  // namespace velkrin
