#pragma once
#include "player/NeedPickup.h"

namespace velkrin {

/// Food: takes hunger away and heals a little, when the player's hunger is on and above 0.
class FoodPickup : public NeedPickup {
public:
    int hungerToRemove = 15;

    FoodPickup() : NeedPickup(Need::Hunger) {}

private:
    int relief() const override { return hungerToRemove; }
};

}  // namespace velkrin
