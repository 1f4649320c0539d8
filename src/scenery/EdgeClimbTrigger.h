#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin {

/// A trigger volume along a ledge: while the player's body is inside, it is pulled up and
/// over. It switches its own collider off when the player leaves, so it works once until an
/// `EdgeClimbTriggerActivate` arms it again.
class EdgeClimbTrigger : public Behaviour {
public:
    float upwardPullForce = 0.3f;

    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

}  // namespace velkrin
