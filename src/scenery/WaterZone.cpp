/*
 * Turns trigger contacts into the walker's water state: while a walker stays inside, its body and
 * eye heights are compared with the surface, and leaving clears all four flags.
 */
#include "scenery/WaterZone.h"

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "player/FPSRigidBodyWalker.h"

namespace velkrin {

float WaterZone::surface() const {
    auto* collider = object().getComponent<Collider>();
    // Without a collider the object's own height serves as the surface.
    return collider ? collider->bounds().max.y : transform().position().y;
}

void WaterZone::update(FPSRigidBodyWalker& walker) const {
    float now = static_cast<float>(engine().time().time);
    float top = surface();
    bool swimming = walker.bodyPosition().y < top;
    bool under = walker.eyePos.y < top;
    // The old flags are read before they are overwritten below, so the start times are stamped
    // only at the moment of going under.
    if (swimming && !walker.swimming) walker.swimStartTime = now;
    if (under && !walker.holdingBreath) walker.diveStartTime = now;
    walker.inWater = true;
    walker.swimming = swimming;
    walker.belowWater = walker.holdingBreath = under;
}

void WaterZone::onTriggerStay(Collider& other) {
    if (auto* walker = other.object().getComponent<FPSRigidBodyWalker>()) update(*walker);
}

void WaterZone::onTriggerExit(Collider& other) {
    auto* walker = other.object().getComponent<FPSRigidBodyWalker>();
    if (!walker) return;
    walker->inWater = walker->swimming = walker->belowWater = walker->holdingBreath = false;
}

}  // namespace velkrin
