/*
 * Forwards damage on a body part to the zombie above it; without one the damage is dropped.
 */
#include "enemies/Sample.h"

#include "enemies/AI_For_Zombie.h"
#include "platform/core/Object.h"

namespace velkrin {

void Sample::awake() {
    if (!root) root = object().getComponentInParent<AI_For_Zombie>();
}

void Sample::applyDamage(float amount) {
    if (!root) root = object().getComponentInParent<AI_For_Zombie>();
    if (root) root->ApplyDemange(amount);
}

}  // namespace velkrin
