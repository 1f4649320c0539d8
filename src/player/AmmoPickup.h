#pragma once
#include "player/Pickup.h"

namespace velkrin {

/// Spare rounds for the weapon in hand, whatever weapon the pickup was set up for: up to the
/// weapon's reserve limit. With the reserve full it does nothing and stays.
class AmmoPickup : public Pickup {
public:
    int weaponNumber = 0;
    int ammoToAdd = 1;
    /// The pool entry it returns to after use; 0 when it is not pooled.
    int objectPoolIndex = 0;

    void PickUpItem();
};

}  // namespace velkrin
