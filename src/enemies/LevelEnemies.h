#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"

namespace velkrin {

/// On a level's "Enemies" node, made last: when the level wakes, bakes the walkable surface
/// from the level's colliders, then places the level's enemies on it. Simple zombies walk
/// to `target` (the player's start); full enemies take the placement's settings.
class LevelEnemies : public Behaviour {
public:
    struct Placement {
        std::string templateName;
        Vec3 position{0};
        float yaw = 0;
        std::string name;       // empty: the template's own name
        Ref<Object> parent;     // a group of the level; this node when empty
        Ref<Object> waypoints;  // a patrol route: a node with a WaypointGroup
        bool standWatch = false;
        bool huntPlayer = false;
        float speed = 0;  // metres per second (a full enemy's run); 0 keeps the template's
    };
    std::vector<Placement> placements;
    Ref<Object> target;
    std::string levelName;  // names the level's kept navmesh, which a changed level replaces

    void awake() override;

private:
    void configure(Object& enemy, const Placement& p);
};

}  // namespace velkrin
