#pragma once
#include <filesystem>
#include <string>

#include "platform/math/Math.h"

namespace velkrin {

/// How a navmesh is baked: the agent it is made for (metres and degrees) and the voxel
/// grid. Big levels are cut into square tiles of `tileSize` cells that bake in parallel.
struct NavMeshSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float maxClimb = 0.4f;  // highest step an agent walks up
    float maxSlope = 45;    // steepest walkable slope, degrees
    float cellSize = 0.25f;
    float cellHeight = 0.1f;
    int tileSize = 48;  // cells along a tile's side
    int threads = 0;    // 0: as many as the machine has, up to 8
    /// Where the baked tiles are kept for the next bake of the same geometry; empty: not
    /// kept.
    std::filesystem::path cacheFolder;
    /// What the bake is kept as (the level's name): a bake under the same name replaces the
    /// one kept before. Empty: kept beside the others, replacing none.
    std::string cacheName;
};

/// A box cut out of the navmesh by a carving obstacle; the bake grows it by the agent
/// radius so that agents keep clear of it.
struct NavCarve {
    Vec3 center{0};
    Vec3 halfExtents{0.5f};
    float yawDegrees = 0;  // turn about the up axis
};

}  // namespace velkrin
