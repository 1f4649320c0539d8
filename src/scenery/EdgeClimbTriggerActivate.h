#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin {

class BoxCollider;

/// A trigger that re-arms an edge-climb volume when anything enters it.
class EdgeClimbTriggerActivate : public Behaviour {
public:
    Ref<BoxCollider> triggerToActivate;

    void onTriggerEnter(Collider& other) override;
};

}  // namespace velkrin
