#pragma once
#include "player/Pickup.h"

namespace velkrin {

/// Food or a drink, which eases one of the player's needs (hunger or thirst) and heals a
/// little while that need is on and above 0, and otherwise only plays its full sound.
class NeedPickup : public Pickup {
public:
    int healthToRestore = 5;

    void PickUpItem();

protected:
    enum class Need { Hunger, Thirst };
    explicit NeedPickup(Need need) : need_(need) {}
    /// How much of the need one use takes away.
    virtual int relief() const = 0;

private:
    Need need_;
};

}  // namespace velkrin
