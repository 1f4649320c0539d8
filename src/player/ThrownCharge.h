#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin {

/// A projectile the weapon arms as it throws it (the grenade's fuse): the weapon knows only
/// this, not what the charge does when it goes off.
class ThrownCharge : public Behaviour {
public:
    /// The fuse in seconds and the blast's damage.
    virtual void Arm(float fuse, float damage) = 0;
};

}  // namespace velkrin
