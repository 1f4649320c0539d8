#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin {

class FPSRigidBodyWalker;

/// A body of water: a trigger box whose top is the surface. While the player's body is
/// inside it sets the walker's water state: in the water, swimming once the capsule's centre
/// is under the surface, and under water (holding breath) once the eyes are.
class WaterZone : public Behaviour {
public:
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    /// The height of the surface.
    float surface() const;

private:
    void update(FPSRigidBodyWalker& walker) const;
};

}  // namespace velkrin
