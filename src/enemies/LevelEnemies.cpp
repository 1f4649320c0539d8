/*
 * Builds the navigation surface and spawns the enemies when the level wakes. The bake comes first,
 * so that agents have a surface when they appear; each placement is then instantiated and
 * configured, and one that yields no object is skipped.
 */
#include "enemies/LevelEnemies.h"

#include "enemies/AI.h"
#include "enemies/AI_For_Zombie.h"
#include "enemies/WaypointGroup.h"
#include "platform/core/Engine.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavigationService.h"

namespace velkrin {

void LevelEnemies::awake() {
    NavMeshSettings bake;
    bake.cacheName = levelName;
    engine().service<NavigationService>()->bakeScene(bake);
    for (const Placement& p : placements) {
        Object* parent = p.parent ? p.parent.get() : &object();
        Object* enemy = engine().instantiate(p.templateName, p.position,
                                             math::fromEuler({0, p.yaw, 0}), parent);
        if (enemy) configure(*enemy, p);
    }
}

// A placement only adds to the template: flags already true stay true, and an empty name or zero
// speed changes nothing. A speed of 3 becomes the AI's run speed if there is one, otherwise the
// agent's speed.
void LevelEnemies::configure(Object& enemy, const Placement& p) {
    if (!p.name.empty()) enemy.setName(p.name);
    if (auto* zombie = enemy.getComponent<AI_For_Zombie>()) zombie->Target = target;
    if (auto* ai = enemy.getComponent<AI>()) {
        // An AI reads its settings when it first spawns, in its start.
        ai->huntPlayer = ai->huntPlayer || p.huntPlayer;
        ai->standWatch = ai->standWatch || p.standWatch;
        if (p.waypoints) ai->waypointGroup = p.waypoints->getComponent<WaypointGroup>();
        if (p.speed > 0) ai->runSpeed = p.speed;
    } else if (p.speed > 0) {
        if (auto* agent = enemy.getComponentInChildren<NavAgent>(true)) agent->setSpeed(p.speed);
    }
}

}  // namespace velkrin
