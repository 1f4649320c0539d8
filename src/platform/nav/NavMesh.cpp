/*
 * Bakes level triangles into a grid of Detour tiles and answers nearest-point and path queries on
 * them. bake() measures the geometry, sizes the grid, builds tiles on several threads or loads
 * them from the cache, then adds them to the mesh on the calling thread and creates the query.
 * setCarves() later swaps single tiles in that mesh, using the input kept from the bake. The tile
 * count in the native state decides whether the mesh is empty, so each add and removal has to
 * update it.
 */
#include "platform/nav/NavMesh.h"

#include <DetourCommon.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "platform/log/Log.h"
#include "platform/nav/detail/NavMeshNative.h"
#include "platform/nav/detail/TileBuilder.h"
#include "platform/nav/detail/TileCache.h"

namespace velkrin {

using namespace nav_detail;

namespace {

constexpr int kMaxPathPolys = 512;
constexpr int kMaxNodes = 4096;
// Detour addresses tiles with 14 bits of a polygon reference (see the tile bits below).
constexpr double kMostTiles = 1 << 14;
// Half sizes of the search box: 2 metres to each side, 4 metres up and down.
const Vec3 kPathSearchExtents(2, 4, 2);

int threadCount(const NavMeshSettings& s, int tiles) {
    // hardware_concurrency() may return 0 when it cannot tell; the clamp below turns that into one
    // thread. More threads than tiles would have nothing to do.
    int wanted = s.threads > 0 ? s.threads
                               : std::min(8, static_cast<int>(std::thread::hardware_concurrency()));
    return std::clamp(wanted, 1, std::max(1, tiles));
}

/// Builds every tile, on several threads; Detour takes the results one by one after.
std::vector<TileData> buildAllTiles(const BakeInput& in) {
    int count = in.tilesX * in.tilesZ;
    std::vector<TileData> tiles(static_cast<size_t>(count));
    std::atomic<int> next{0};
    auto work = [&] {
        // The atomic counter gives each index to exactly one thread, and each thread writes only
        // that slot of a vector that never resizes, so no lock is needed.
        for (int i = next++; i < count; i = next++)
            tiles[i] = buildTile(in, i % in.tilesX, i / in.tilesX);
    };
    std::vector<std::thread> pool;
    int threads = threadCount(in.settings, count);
    // Starts at 1 because the calling thread does a share of the work itself.
    for (int t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
    return tiles;
}

/// The tiles kept from an earlier bake of the same recipe, or else freshly built (and kept).
std::vector<TileData> bakedTiles(const BakeInput& in) {
    if (in.settings.cacheFolder.empty()) return buildAllTiles(in);
    TileCache cache(in.settings.cacheFolder, in);
    if (auto kept = cache.load()) return std::move(*kept);
    std::vector<TileData> tiles = buildAllTiles(in);
    cache.save(tiles);
    return tiles;
}

bool addTile(dtNavMesh& mesh, TileData tile) {
    if (!tile.data) return false;
    // With DT_TILE_FREE_DATA the mesh owns the data once the add succeeds. After a failure it is
    // still ours to free.
    if (dtStatusFailed(mesh.addTile(tile.data, tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(tile.data);
        return false;
    }
    return true;
}

int ilog2(unsigned v) {
    int r = 0;
    while (v >>= 1) ++r;
    return r;
}

unsigned nextPow2(unsigned v) {
    unsigned p = 1;
    while (p < v) p <<= 1;
    return p;
}

}  // namespace

NavMesh::NavMesh() : native_(std::make_unique<NavMeshNative>()) {}

NavMesh::~NavMesh() = default;

void NavMesh::clear() {
    // The query points into the mesh, so it goes first.
    native_->query.reset();
    native_->mesh.reset();
    native_->tiles = 0;
}

bool NavMesh::empty() const {
    return native_->tiles == 0;
}
int NavMesh::tileCount() const {
    return native_->tiles;
}
const NavMeshSettings& NavMesh::settings() const {
    return native_->input.settings;
}

bool NavMesh::bake(const TriangleMesh& geometry, const NavMeshSettings& settings) {
    clear();
    BakeInput& in = native_->input;
    in = BakeInput{};
    in.geometry = geometry;
    in.settings = settings;
    if (geometry.triangleCount() == 0) return false;
    in.bmin = in.bmax = geometry.vertices[0];
    for (const Vec3& v : geometry.vertices) {
        in.bmin = glm::min(in.bmin, v);
        in.bmax = glm::max(in.bmax, v);
    }
    in.bmax.y += settings.agentHeight;  // room to stand on the highest surface
    in.tileWorldSize = static_cast<float>(settings.tileSize) * settings.cellSize;
    // Kept as doubles so that a huge area is checked before the cast to int could overflow. With
    // the default 12-metre tiles, 100 metres need 9.
    double tilesX = std::ceil((in.bmax.x - in.bmin.x) / in.tileWorldSize);
    double tilesZ = std::ceil((in.bmax.z - in.bmin.z) / in.tileWorldSize);
    // Written as a negation so that a NaN size is rejected too.
    if (!(std::max(tilesX, 1.0) * std::max(tilesZ, 1.0) <= kMostTiles)) {
        log::error("navmesh: the walkable area is too large (", tilesX, " x ", tilesZ,
                   " tiles, at most ", kMostTiles, ")");
        clear();
        return false;
    }
    // Geometry with no extent along an axis still gets one tile.
    in.tilesX = std::max(1, static_cast<int>(tilesX));
    in.tilesZ = std::max(1, static_cast<int>(tilesZ));
    binTriangles(in);

    dtNavMeshParams params;
    dtVcopy(params.orig, &in.bmin.x);
    params.tileWidth = params.tileHeight = in.tileWorldSize;
    // Tile and polygon numbers share 22 bits of a reference, so more tiles leave fewer polygons
    // for each. A 9 x 9 grid has 81 tiles, rounded up to 128: 7 tile bits, and 15 bits or 32768
    // polygons per tile.
    int tileBits = std::min(ilog2(nextPow2(static_cast<unsigned>(in.tilesX * in.tilesZ))), 14);
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << (22 - tileBits);
    native_->mesh.reset(dtAllocNavMesh());
    if (dtStatusFailed(native_->mesh->init(&params))) {
        log::error("navmesh: cannot set up a mesh of ", in.tilesX, " x ", in.tilesZ, " tiles");
        clear();
        return false;
    }
    for (TileData& tile : bakedTiles(in)) native_->tiles += addTile(*native_->mesh, tile) ? 1 : 0;
    if (native_->tiles == 0) {
        clear();
        return false;
    }
    native_->query.reset(dtAllocNavMeshQuery());
    native_->query->init(native_->mesh.get(), kMaxNodes);
    return true;
}

std::optional<Vec3> NavMesh::nearestPoint(const Vec3& point, const Vec3& halfExtents) const {
    if (empty()) return std::nullopt;
    dtPolyRef ref = 0;
    Vec3 nearest;
    native_->query->findNearestPoly(&point.x, &halfExtents.x, &native_->filter, &ref, &nearest.x);
    // The call can succeed without finding a polygon; the reference then stays 0.
    if (!ref) return std::nullopt;
    return nearest;
}

NavPath NavMesh::findPath(const Vec3& from, const Vec3& to) const {
    NavPath path;
    if (empty()) return path;
    dtNavMeshQuery& q = *native_->query;
    const dtQueryFilter& filter = native_->filter;
    dtPolyRef startRef = 0, endRef = 0;
    Vec3 start, end;
    q.findNearestPoly(&from.x, &kPathSearchExtents.x, &filter, &startRef, &start.x);
    q.findNearestPoly(&to.x, &kPathSearchExtents.x, &filter, &endRef, &end.x);
    if (!startRef || !endRef) return path;
    dtPolyRef polys[kMaxPathPolys];
    int count = 0;
    q.findPath(startRef, endRef, &start.x, &end.x, &filter, polys, &count, kMaxPathPolys);
    if (count == 0) return path;
    // When the end cannot be reached, Detour returns the way to the polygon nearest to it, so the
    // last polygon tells the two cases apart.
    bool complete = polys[count - 1] == endRef;
    // Pulls the end back onto the last polygon reached, so the corners do not lead off the
    // corridor.
    if (!complete) q.closestPointOnPoly(polys[count - 1], &end.x, &end.x, nullptr);
    std::vector<Vec3> corners(kMaxPathPolys);
    int cornerCount = 0;
    // Detour writes packed floats, three to a corner, straight into the vector, which is then cut
    // to the number written.
    q.findStraightPath(&start.x, &end.x, polys, count, &corners[0].x, nullptr, nullptr,
                       &cornerCount, kMaxPathPolys);
    corners.resize(static_cast<size_t>(cornerCount));
    path.corners = std::move(corners);
    path.status = complete ? NavPath::Status::Complete : NavPath::Status::Partial;
    return path;
}

void NavMesh::setCarves(std::vector<NavCarve> carves) {
    BakeInput& in = native_->input;
    if (empty()) {
        in.carves = std::move(carves);
        return;
    }
    // Rebuild the tiles under every carve that came, went or moved.
    std::vector<std::pair<Vec3, Vec3>> touched;
    auto note = [&](const NavCarve& c) {
        Vec3 lo, hi;
        carveBounds(c, in.settings.agentRadius, lo, hi);
        touched.emplace_back(lo, hi);
    };
    // Noted before the old list is replaced: a carve that moved must restore the tiles it left as
    // well as cut those it entered.
    for (const NavCarve& c : in.carves) note(c);
    for (const NavCarve& c : carves) note(c);
    in.carves = std::move(carves);
    // One flag per tile, so a tile under several carves is rebuilt once.
    std::vector<bool> dirty(static_cast<size_t>(in.tilesX * in.tilesZ), false);
    for (auto& [lo, hi] : touched) {
        TileRange r = tilesOverlapping(in, lo, hi);
        for (int z = r.z0; z <= r.z1; ++z)
            for (int x = r.x0; x <= r.x1; ++x) dirty[z * in.tilesX + x] = true;
    }
    dtNavMesh& mesh = *native_->mesh;
    for (int i = 0; i < static_cast<int>(dirty.size()); ++i) {
        if (!dirty[i]) continue;
        int x = i % in.tilesX, z = i / in.tilesX;
        if (dtTileRef ref = mesh.getTileRefAt(x, z, 0)) {
            // Detour refuses a tile where one already stands, so the old one goes first. The mesh
            // owns its data and frees it.
            mesh.removeTile(ref, nullptr, nullptr);
            --native_->tiles;
        }
        // A tile that comes back without data leaves its place empty and lowers the count.
        native_->tiles += addTile(mesh, buildTile(in, x, z)) ? 1 : 0;
    }
}

}  // namespace velkrin
