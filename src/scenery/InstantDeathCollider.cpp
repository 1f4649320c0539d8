#include "scenery/InstantDeathCollider.h"

#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "player/FPSPlayer.h"
#include "scenery/BlastTargets.h"
#include "state/GameLayers.h"

namespace velkrin {

namespace {
constexpr float kCertainDeath = 1e6f;
}  // namespace

void InstantDeathCollider::onTriggerEnter(Collider& other) {
    Object& entering = other.object();
    if (auto* player = entering.getComponentInParent<FPSPlayer>()) {
        player->ApplyDamage(player->hitPoints + 1, nullptr, false);
        return;
    }
    // A character that falls in dies there and counts as a kill; taking only its limb out of
    // the world would leave it walking and beyond killing.
    if (entering.layer() == layers::kBodyPart) {
        blast::damageBodyPart(entering, kCertainDeath, transform().position(), nullptr, false);
        return;
    }
    if (other.attachedRigidbody()) entering.setActive(false);
}

}  // namespace velkrin
