#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin {

/// On a simple zombie's head collider: every hit on a living zombie's head counts as a
/// head shot, fatal or not, and hurts the zombie like a body hit.
class HeadShoot : public Behaviour {
public:
    void HeadShotf(float demange);
};

}  // namespace velkrin
