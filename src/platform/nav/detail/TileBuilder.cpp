/*
 * Turns the level's triangles into Detour navmesh data one tile at a time, running Recast's stages
 * from voxels through regions and contours to polygons. Everything is read from a shared
 * `BakeInput`, whose per-tile triangle lists `binTriangles` must fill before `buildTile` can run.
 * Each tile is built with a border of extra cells around it, so that its edges come out as if the
 * neighbouring ground were there too. A box from `carveBounds` fits `tilesOverlapping`, which
 * names the tiles it touches.
 */
#include "platform/nav/detail/TileBuilder.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace velkrin::nav_detail {
namespace {

constexpr unsigned short kWalkableFlag = 1;
constexpr int kVertsPerPoly = 6;

struct RecastFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RcPtr = std::unique_ptr<T, RecastFree>;

// The agent's radius in whole cells plus three spare: radius 0.5 with cells of 0.2 gives 3 + 3 =
// 6. Both the binning and the tile's grid take the border from here; if they differed, triangles
// in the border would be missed and erosion would eat into the tile's edge.
int borderCells(const NavMeshSettings& s) {
    return static_cast<int>(std::ceil(s.agentRadius / s.cellSize)) + 3;
}

rcConfig tileConfig(const BakeInput& in, int tx, int tz) {
    const NavMeshSettings& s = in.settings;
    rcConfig cfg;
    std::memset(&cfg, 0, sizeof(cfg));
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.maxSlope;
    // Height and radius round up and climb rounds down, so the agent in voxels is never smaller or
    // nimbler than the real one: with cells 0.2 high, a climb of 0.5 becomes 2 cells.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.maxClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(12 / s.cellSize);
    cfg.maxSimplificationError = 1.3f;
    // Areas are counted in cells, so a finer cell size also lets smaller islands survive.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = kVertsPerPoly;
    cfg.tileSize = s.tileSize;
    cfg.borderSize = borderCells(s);
    cfg.width = cfg.height = s.tileSize + 2 * cfg.borderSize;
    cfg.detailSampleDist = s.cellSize * 6;
    cfg.detailSampleMaxError = s.cellHeight;
    float border = static_cast<float>(cfg.borderSize) * s.cellSize;
    // The grid starts one border before the tile and ends one after it. These bounds match `width`
    // only while `tileWorldSize` equals `tileSize` times `cellSize`.
    cfg.bmin[0] = in.bmin.x + static_cast<float>(tx) * in.tileWorldSize - border;
    cfg.bmin[1] = in.bmin.y;
    cfg.bmin[2] = in.bmin.z + static_cast<float>(tz) * in.tileWorldSize - border;
    cfg.bmax[0] = in.bmin.x + static_cast<float>(tx + 1) * in.tileWorldSize + border;
    cfg.bmax[1] = in.bmax.y;
    cfg.bmax[2] = in.bmin.z + static_cast<float>(tz + 1) * in.tileWorldSize + border;
    return cfg;
}

// Only the index list is cut down to this tile; the vertices are passed whole. The list must not
// be empty, which `buildTile` checks first. Triangles too steep keep area 0 but are still
// rasterized, so walls block the space they fill.
bool rasterize(rcContext& ctx, const BakeInput& in, const std::vector<int>& triangles,
               const rcConfig& cfg, rcHeightfield& hf) {
    std::vector<int> tris;
    tris.reserve(triangles.size() * 3);
    for (int t : triangles)
        for (int k = 0; k < 3; ++k)
            tris.push_back(static_cast<int>(in.geometry.indices[t * 3 + k]));
    int nt = static_cast<int>(triangles.size());
    auto nv = static_cast<int>(in.geometry.vertices.size());
    const float* verts = &in.geometry.vertices[0].x;
    std::vector<unsigned char> areas(triangles.size(), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, nv, tris.data(), nt, areas.data());
    return rcRasterizeTriangles(&ctx, verts, nv, tris.data(), areas.data(), nt, hf,
                                cfg.walkableClimb);
}

void carve(rcContext& ctx, const BakeInput& in, rcCompactHeightfield& chf) {
    for (const NavCarve& c : in.carves) {
        float grow = in.settings.agentRadius;
        // Carving runs after erosion, which therefore leaves no margin round the hole: the box is
        // widened by the agent's radius here instead.
        Vec3 half = c.halfExtents + Vec3(grow, 0, grow);
        Quat yaw = math::angleAxis(c.yawDegrees, math::kUp);
        float verts[12];
        for (int i = 0; i < 4; ++i) {
            // The corners go round the rectangle in order, as the convex polygon test needs;
            // crossed corners would mark the wrong cells.
            Vec3 corner((i == 1 || i == 2) ? half.x : -half.x, 0, i >= 2 ? half.z : -half.z);
            Vec3 p = c.center + yaw * corner;
            verts[i * 3] = p.x;
            verts[i * 3 + 1] = p.y;
            verts[i * 3 + 2] = p.z;
        }
        // Ground under the box without headroom goes as well: a box from 2 to 3 with an agent 2
        // high clears from 0 to 3.
        float hmin = c.center.y - half.y - in.settings.agentHeight;
        float hmax = c.center.y + half.y;
        rcMarkConvexPolyArea(&ctx, verts, 4, hmin, hmax, RC_NULL_AREA, chf);
    }
}

TileData pack(const rcConfig& cfg, const BakeInput& in, rcPolyMesh& pm, rcPolyMeshDetail& dm,
              int tx, int tz) {
    // Polygons index their vertices with 16 bits and 0xffff means no vertex, so a larger mesh
    // cannot be stored.
    if (pm.nverts == 0 || pm.npolys == 0 || pm.nverts >= 0xffff) return {};
    // A polygon with no flags is passed by no query filter.
    for (int i = 0; i < pm.npolys; ++i)
        pm.flags[i] = pm.areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;
    dtNavMeshCreateParams p;
    std::memset(&p, 0, sizeof(p));
    p.verts = pm.verts;
    p.vertCount = pm.nverts;
    p.polys = pm.polys;
    p.polyAreas = pm.areas;
    p.polyFlags = pm.flags;
    p.polyCount = pm.npolys;
    p.nvp = pm.nvp;
    p.detailMeshes = dm.meshes;
    p.detailVerts = dm.verts;
    p.detailVertsCount = dm.nverts;
    p.detailTris = dm.tris;
    p.detailTriCount = dm.ntris;
    // These three are in world units, unlike their namesakes in `cfg`, which count cells.
    p.walkableHeight = in.settings.agentHeight;
    p.walkableRadius = in.settings.agentRadius;
    p.walkableClimb = in.settings.maxClimb;
    p.tileX = tx;
    p.tileY = tz;
    p.tileLayer = 0;
    rcVcopy(p.bmin, pm.bmin);
    rcVcopy(p.bmax, pm.bmax);
    p.cs = cfg.cs;
    p.ch = cfg.ch;
    p.buildBvTree = true;
    TileData out;
    if (!dtCreateNavMeshData(&p, &out.data, &out.size)) return {};
    return out;
}

}  // namespace

// An empty result means either that the tile has nothing to walk on or that a stage failed;
// callers cannot tell which.
TileData buildTile(const BakeInput& in, int tx, int tz) {
    const std::vector<int>& triangles = in.trianglesOfTile[tz * in.tilesX + tx];
    if (triangles.empty()) return {};
    rcContext ctx(false);
    rcConfig cfg = tileConfig(in, tx, tz);

    RcPtr<rcHeightfield> hf(rcAllocHeightfield());
    if (!rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return {};
    if (!rasterize(ctx, in, triangles, cfg, *hf)) return {};
    // This filter can make spans walkable while the next two only take them away, so ledges and
    // low ceilings have the last word.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);

    RcPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf))
        return {};
    hf.reset();
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return {};
    // Regions grow only over cells still walkable, so holes must be marked before they are built.
    carve(ctx, in, *chf);
    if (!rcBuildDistanceField(&ctx, *chf)) return {};
    if (!rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea))
        return {};

    RcPtr<rcContourSet> cset(rcAllocContourSet());
    if (!rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) return {};
    if (cset->nconts == 0) return {};
    RcPtr<rcPolyMesh> pm(rcAllocPolyMesh());
    if (!rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pm)) return {};
    RcPtr<rcPolyMeshDetail> dm(rcAllocPolyMeshDetail());
    // The compact heightfield has to live until here, as the detail heights are sampled from it.
    if (!rcBuildPolyMeshDetail(&ctx, *pm, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError,
                               *dm))
        return {};
    return pack(cfg, in, *pm, *dm, tx, tz);
}

// Both ends of the range are inclusive and clamped to the grid: with 4 tiles of 10 from origin 0,
// 25 falls in tile 2 and 40 in tile 3. A box wholly outside still yields the nearest edge tiles,
// never an empty range.
TileRange tilesOverlapping(const BakeInput& in, const Vec3& bmin, const Vec3& bmax) {
    auto cell = [&](float v, float origin, int count) {
        int i = static_cast<int>(std::floor((v - origin) / in.tileWorldSize));
        return std::clamp(i, 0, count - 1);
    };
    return {cell(bmin.x, in.bmin.x, in.tilesX), cell(bmin.z, in.bmin.z, in.tilesZ),
            cell(bmax.x, in.bmin.x, in.tilesX), cell(bmax.z, in.bmin.z, in.tilesZ)};
}

// Triangles are widened by the border so that they also reach neighbours whose border they enter:
// with tiles of 10 and a border of 1.2, one spanning 9 to 9.5 in x is listed in tiles 0 and 1.
void binTriangles(BakeInput& in) {
    in.trianglesOfTile.assign(static_cast<size_t>(in.tilesX * in.tilesZ), {});
    float border = static_cast<float>(borderCells(in.settings)) * in.settings.cellSize;
    Vec3 grow(border, 0, border);
    const auto& v = in.geometry.vertices;
    const auto& idx = in.geometry.indices;
    for (int t = 0; t < in.geometry.triangleCount(); ++t) {
        const Vec3 &a = v[idx[t * 3]], &b = v[idx[t * 3 + 1]], &c = v[idx[t * 3 + 2]];
        TileRange r = tilesOverlapping(in, glm::min(a, glm::min(b, c)) - grow,
                                       glm::max(a, glm::max(b, c)) + grow);
        for (int z = r.z0; z <= r.z1; ++z)
            for (int x = r.x0; x <= r.x1; ++x) in.trianglesOfTile[z * in.tilesX + x].push_back(t);
    }
}

void carveBounds(const NavCarve& c, float grow, Vec3& bmin, Vec3& bmax) {
    // Half the diagonal covers the box at any yaw: half extents 3 and 4 reach 5, plus `grow`.
    float reach = glm::length(Vec3(c.halfExtents.x, 0, c.halfExtents.z)) + grow;
    bmin = c.center - Vec3(reach, c.halfExtents.y, reach);
    bmax = c.center + Vec3(reach, c.halfExtents.y, reach);
}

}  // namespace velkrin::nav_detail
