#pragma once
#include "player/NeedPickup.h"

namespace velkrin {

/// A drink: takes thirst away and heals a little, when the player's thirst is on and above 0.
class DrinkPickup : public NeedPickup {
public:
    int thirstToRemove = 15;

    DrinkPickup() : NeedPickup(Need::Thirst) {}

private:
    int relief() const override { return thirstToRemove; }
};

}  // namespace velkrin
