#pragma once
// The Detour side of a navmesh. Internal to the navigation folder.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <vector>

#include "platform/math/Math.h"
#include "platform/nav/NavMeshSettings.h"
#include "platform/physics/TriangleMesh.h"

namespace velkrin::nav_detail {

/// Frees Detour's navmesh and query objects.
struct NavMeshDeleter {
    void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};

/// The baked input, kept so that carving can rebuild single tiles.
struct BakeInput {
    TriangleMesh geometry;
    NavMeshSettings settings;
    Vec3 bmin{0}, bmax{0};
    int tilesX = 0, tilesZ = 0;
    float tileWorldSize = 0;
    std::vector<std::vector<int>> trianglesOfTile;  // triangle numbers, per tile
    std::vector<NavCarve> carves;
};

/// Detour's side of a baked navmesh: the mesh, its query, the filter and the bake input.
struct NavMeshNative {
    std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh;
    std::unique_ptr<dtNavMeshQuery, NavMeshDeleter> query;
    dtQueryFilter filter;
    BakeInput input;
    int tiles = 0;
};

}  // namespace velkrin::nav_detail
