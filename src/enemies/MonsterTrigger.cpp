/*
 * Hides a group of enemies at start and wakes it once the player is in the box, then destroys
 * itself. The physics callback notices an entry; a test on each fixed step does so too, and also
 * catches a player who is already inside.
 */
#include "enemies/MonsterTrigger.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "player/FPSPlayer.h"

namespace velkrin {

namespace {
constexpr float kChestHeight = 1;  // of the player's body above its feet
}

void setAllActive(const std::vector<Ref<Object>>& objects, bool active) {
    for (const auto& o : objects)
        if (o) o->setActive(active);
}

void MonsterTrigger::start() {
    setAllActive(npcsToTrigger, false);
    player_ = engine().find("FPS Player");
}

void MonsterTrigger::fixedUpdate() {
    if (holdsPlayer()) fire();
}

void MonsterTrigger::onTriggerEnter(Collider& other) {
    // The mission's player object is tagged "ME"; its body is what counts.
    Object& entering = other.object();
    if (entering.tag() == "Player" || entering.getComponent<FPSPlayer>()) fire();
}

bool MonsterTrigger::holdsPlayer() const {
    auto* box = object().getComponent<BoxCollider>();
    if (!player_ || !box || !player_->activeInHierarchy()) return false;
    // Measured in the box's own space from its center, so rotation and scale are accounted for: a
    // size of 4 reaches 2 to either side, edges included.
    Vec3 at = transform().inverseTransformPoint(player_->transform().position() +
                                                Vec3(0, kChestHeight, 0)) -
              box->center();
    Vec3 half = box->size() * 0.5f;
    return std::abs(at.x) <= half.x && std::abs(at.y) <= half.y && std::abs(at.z) <= half.z;
}

void MonsterTrigger::fire() {
    if (object().destroyed()) return;  // already fired in this step
    setAllActive(npcsToTrigger, true);
    engine().destroy(&object());
}

}  // namespace velkrin
