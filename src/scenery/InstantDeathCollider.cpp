#include "scenery/InstantDeathCollider.h"

#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "player/FPSPlayer.h"

namespace velkrin {

void InstantDeathCollider::onTriggerEnter(Collider& other) {
    Object& entering = other.object();
    if (auto* player = entering.getComponentInParent<FPSPlayer>()) {
        player->ApplyDamage(player->hitPoints + 1, nullptr, false);
        return;
    }
    if (other.attachedRigidbody()) entering.setActive(false);
}

}  // namespace velkrin
