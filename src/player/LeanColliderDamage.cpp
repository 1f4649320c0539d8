/*
 * Passes damage on the lean node to the player above it, searching again on later hits until one
 * is found.
 */
#include "player/LeanColliderDamage.h"

#include "platform/core/Object.h"
#include "player/FPSPlayer.h"

namespace velkrin {

void LeanColliderDamage::ApplyDamage(float damage) {
    if (!FPSPlayerComponent) FPSPlayerComponent = object().getComponentInParent<FPSPlayer>();
    if (FPSPlayerComponent) FPSPlayerComponent->ApplyDamage(damage);
}

}  // namespace velkrin
