#include "enemies/MonsterTrigger.h"

#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "player/FPSPlayer.h"

namespace velkrin {

void setAllActive(const std::vector<Ref<Object>>& objects, bool active) {
    for (const auto& o : objects)
        if (o) o->setActive(active);
}

void MonsterTrigger::start() {
    setAllActive(npcsToTrigger, false);
}

void MonsterTrigger::onTriggerEnter(Collider& other) {
    // The mission's player object is tagged "ME"; its body is what counts.
    Object& entering = other.object();
    if (entering.tag() != "Player" && !entering.getComponent<FPSPlayer>()) return;
    if (object().destroyed()) return;  // a second body part in the same step
    setAllActive(npcsToTrigger, true);
    engine().destroy(&object());
}

}  // namespace velkrin
