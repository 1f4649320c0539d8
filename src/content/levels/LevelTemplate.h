#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace velkrin::content {

/// A mission's level as data/levels/NN.json describes it.
struct LevelTemplate {
    struct Block {  // a piece of static geometry
        std::string name;
        std::string mesh = "box";
        std::string material = "concrete";
        Vec3 position{0}, size{1};
        float yaw = 0;
        Color tint = Color::white();
        bool solid = true;  // collides, and the navmesh keeps off (or walks on) it
    };
    struct Lamp {
        Vec3 position{0};
        Color color{1, 0.8f, 0.55f, 1};
        float range = 12;
    };
    struct Placement {  // an enemy made from a template
        std::string templateName;
        Vec3 position{0};
        float yaw = 0;
    };

    std::string name;
    Vec3 playerPosition{0};
    float playerHeading = 0;
    float minimumX = -60, maximumX = 60;
    std::vector<Vec3> flyoverMove, flyoverLook;
    std::vector<Block> blocks;
    std::vector<Lamp> lamps;
    std::vector<Placement> enemies;
    Placement finalZombie;

    /// Reads a level file; throws DataError naming the file and the field.
    static LevelTemplate load(const std::filesystem::path& file);
};

}  // namespace velkrin::content
