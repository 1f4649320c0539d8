#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"

namespace velkrin {

/// On a level's "Enemies" node, made last: when the level wakes, bakes the walkable surface
/// from the level's colliders, then places the level's enemies on it. Simple zombies walk
/// to `target` (the player's start).
class LevelEnemies : public Behaviour {
public:
    struct Placement {
        std::string templateName;
        Vec3 position{0};
        float yaw = 0;
    };
    std::vector<Placement> placements;
    Ref<Object> target;

    void awake() override;
};

}  // namespace velkrin
