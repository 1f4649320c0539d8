/*
 * Readies a level's enemies as it wakes: navigation is baked first, then each placement becomes a
 * child of this object.
 */
#include "mission/LevelEnemies.h"

#include "enemies/AI_For_Zombie.h"
#include "platform/core/Engine.h"
#include "platform/nav/NavigationService.h"

namespace velkrin {

void LevelEnemies::awake() {
    if (auto* nav = engine().service<NavigationService>()) nav->bakeScene();
    for (const Placement& p : placements) {
        Object* enemy = engine().instantiate(p.templateName, p.position,
                                             math::fromEuler({0, p.yaw, 0}), &object());
        // A placement that yields no object or no AI_For_Zombie gets no target.
        if (auto* zombie = enemy ? enemy->getComponent<AI_For_Zombie>() : nullptr)
            zombie->Target = target;
    }
}

}  // namespace velkrin
