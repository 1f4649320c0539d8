#pragma once
#include <vector>

#include "platform/nav/detail/NavMeshNative.h"

namespace velkrin::nav_detail {

/// The Detour data of one baked tile, owned by whoever holds it (dtFree to drop it).
struct TileData {
    unsigned char* data = nullptr;
    int size = 0;
};

/// Runs Recast on the triangles of tile (tx, tz): rasterise, filter, erode, carve, build
/// regions, contours and polygons, and pack them for Detour. Empty when nothing is walkable.
/// Safe to call from several threads at once.
TileData buildTile(const BakeInput& input, int tx, int tz);

/// Bins every triangle into the tiles its bounds (grown by the tile border) overlap.
void binTriangles(BakeInput& input);

/// The tile range a box covers, clamped to the grid.
struct TileRange {
    int x0, z0, x1, z1;
};
TileRange tilesOverlapping(const BakeInput& input, const Vec3& bmin, const Vec3& bmax);

/// The bounds of a carve's footprint, grown by the agent radius.
void carveBounds(const NavCarve& carve, float grow, Vec3& bmin, Vec3& bmax);

}  // namespace velkrin::nav_detail
