#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin {

/// Aim state shared with the weapon in hand: the reload-in-progress flag lives here so the
/// aim can lower the gun while it runs.
class Ironsights : public Behaviour {
public:
    bool reloading = false;
    /// How far the gun is lowered for climbing (0 when it is not).
    float climbMove = 0;
};

}  // namespace velkrin
