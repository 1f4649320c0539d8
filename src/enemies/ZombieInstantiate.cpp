/*
 * Spawns zombies from a repeating timer that begins shortly after start and stops having any
 * effect once `made` reaches `total`.
 */
#include "enemies/ZombieInstantiate.h"

#include "enemies/AI_For_Zombie.h"
#include "platform/core/Engine.h"

namespace velkrin {

void ZombieInstantiate::start() {
    temp = 0;
    invokeRepeating("inszombie", kFirstAfter, timeinstantiate, [this] { inszombie(); });
}

void ZombieInstantiate::inszombie() {
    if (Point.empty() || Zombie.empty() || (total >= 0 && made >= total)) return;
    // Steps before use, so with three points the order after `temp = 0` is 1, 2, 0, 1.
    temp = (temp + 1) % int(Point.size());
    const std::string& kind = Zombie[engine().random().range(0, int(Zombie.size()))];
    // A null point uses up its turn but does not count towards `total`.
    if (!Point[temp]) return;
    const Transform& at = Point[temp]->transform();
    Object* zombie = engine().instantiate(kind, at.position(), at.rotation());
    if (!zombie) return;
    made += 1;
    zombie->setName("Enemy");
    if (auto* brain = zombie->getComponent<AI_For_Zombie>()) brain->Target = Target;
}

}  // namespace velkrin
