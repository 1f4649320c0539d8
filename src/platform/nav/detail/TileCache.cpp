/*
 * Keeps baked navmesh tiles on disk between runs, under a key hashed from the bake's input. Saving
 * writes the tile count, then each tile as a 32-bit size and its bytes. Loading walks the same
 * sequence and checks each tile's structure before handing it on. One bad tile drops the whole
 * set, so the caller gets a complete grid or nothing. Loaded tiles belong to the caller, while
 * saving leaves ownership where it was.
 */
#include "platform/nav/detail/TileCache.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>

#include <algorithm>
#include <cstring>
#include <iterator>

#include "platform/log/Log.h"

namespace velkrin::nav_detail {

namespace {

constexpr uint32_t kFormat = 1;

// A setting that alters the baked tiles has to be hashed here, or a changed setting would find the
// tiles of the old one.
uint64_t recipeKey(const BakeInput& in) {
    const NavMeshSettings& s = in.settings;  // the thread count changes nothing baked
    Hash64 h;
    h.add(static_cast<int>(DT_NAVMESH_VERSION));
    for (float f : {s.agentRadius, s.agentHeight, s.maxClimb, s.maxSlope, s.cellSize, s.cellHeight})
        h.add(f);
    h.add(s.tileSize);
    h.add(in.geometry.vertices.data(), in.geometry.vertices.size() * sizeof(Vec3));
    h.add(in.geometry.indices.data(), in.geometry.indices.size() * sizeof(uint32_t));
    return h.value();
}

// Rounds up to a multiple of 4: 13 becomes 16, and 12 stays 12.
int64_t aligned(int64_t bytes) { return (bytes + 3) & ~int64_t{3}; }

/// Whether Detour can take the tile as it is: it trusts every count and index in it, so a
/// kept file that was made by hand, or by a build with a bug, must not reach it unchecked.
bool wellFormed(const unsigned char* data, int size) {
    dtMeshHeader h;
    if (static_cast<size_t>(size) < sizeof h) return false;
    std::memcpy(&h, data, sizeof h);
    const int counts[] = {h.polyCount,       h.vertCount,      h.maxLinkCount,
                          h.detailMeshCount, h.detailVertCount, h.detailTriCount,
                          h.bvNodeCount,     h.offMeshConCount, h.offMeshBase};
    // Ground polygons come first, then off-mesh ones from `offMeshBase`, and only ground polygons
    // have a detail mesh. With 10 polygons and a base of 8 there must be 2 connections and 8
    // detail meshes. Polygons name vertices in 16 bits, hence the vertex limit.
    if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION || h.layer != 0 ||
        std::any_of(std::begin(counts), std::end(counts), [](int n) { return n < 0; }) ||
        h.maxLinkCount < 1 || h.vertCount > 0xffff || h.offMeshBase > h.polyCount ||
        h.offMeshBase + h.offMeshConCount != h.polyCount || h.detailMeshCount != h.offMeshBase)
        return false;
    // The parts follow one another in this order, each padded to 4 bytes.
    const int64_t sizes[] = {aligned(sizeof h),
                             aligned(int64_t{12} * h.vertCount),
                             aligned(int64_t{sizeof(dtPoly)} * h.polyCount),
                             aligned(int64_t{sizeof(dtLink)} * h.maxLinkCount),
                             aligned(int64_t{sizeof(dtPolyDetail)} * h.detailMeshCount),
                             aligned(int64_t{12} * h.detailVertCount),
                             aligned(int64_t{4} * h.detailTriCount),
                             aligned(int64_t{sizeof(dtBVNode)} * h.bvNodeCount),
                             aligned(int64_t{sizeof(dtOffMeshConnection)} * h.offMeshConCount)};
    int64_t offsets[std::size(sizes)] = {};
    for (size_t i = 1; i < std::size(sizes); ++i) offsets[i] = offsets[i - 1] + sizes[i - 1];
    // An exact match keeps every later read of a record below its count inside the block. The sums
    // are 64-bit so that huge counts can't wrap into a plausible size.
    if (offsets[std::size(sizes) - 1] + sizes[std::size(sizes) - 1] != size) return false;
    auto part = [&](size_t index, int64_t at, auto& out) {
        std::memcpy(&out, data + offsets[index] + at * int64_t{sizeof out}, sizeof out);
    };
    for (int i = 0; i < h.polyCount; ++i) {
        dtPoly poly;
        part(2, i, poly);
        const bool offMesh = i >= h.offMeshBase;
        if (poly.vertCount > DT_VERTS_PER_POLYGON || (offMesh && poly.vertCount != 2) ||
            poly.getType() != (offMesh ? DT_POLYTYPE_OFFMESH_CONNECTION : DT_POLYTYPE_GROUND))
            return false;
        for (int j = 0; j < poly.vertCount; ++j) {
            // Neighbours are stored as polygon number plus one, with 0 for none, so `polyCount`
            // itself is valid. An external link holds a direction instead and is not checked as a
            // polygon.
            const int next = poly.neis[j] & DT_EXT_LINK ? 0 : poly.neis[j];
            if (poly.verts[j] >= h.vertCount || next > h.polyCount) return false;
        }
        if (offMesh) continue;
        dtPolyDetail detail;
        part(4, i, detail);
        // Widened before adding: in 32 bits a base of 4294967295 plus a count of 1 would wrap to 0
        // and pass.
        if (int64_t{detail.vertBase} + detail.vertCount > h.detailVertCount ||
            int64_t{detail.triBase} + detail.triCount > h.detailTriCount)
            return false;
        for (int t = 0; t < detail.triCount; ++t)
            for (int k = 0; k < 3; ++k) {
                // Corners number the polygon's own vertices first, then the detail ones: with 5
                // and 2, corners 0 to 6 are valid.
                const unsigned char corner = data[offsets[6] + (detail.triBase + t) * 4 + k];
                if (corner >= poly.vertCount + detail.vertCount) return false;
            }
    }
    for (int i = 0; i < h.bvNodeCount; ++i) {
        dtBVNode node;
        // A skip may land exactly on the count, which ends the walk: node 4 holding -3 leads to 7.
        part(7, i, node);
        // A leaf names a polygon; any other node says how far to skip past its children.
        if (node.i >= 0 ? node.i >= h.polyCount : i - int64_t{node.i} > h.bvNodeCount)
            return false;
    }
    for (int i = 0; i < h.offMeshConCount; ++i) {
        dtOffMeshConnection link;
        part(8, i, link);
        // Side 0xff means the connection ends in this tile; otherwise it is one of eight
        // directions to a neighbour.
        if (link.poly < h.offMeshBase || link.poly >= h.polyCount ||
            (link.side != 0xff && link.side >= 8))
            return false;
    }
    return true;
}

void freeTiles(std::vector<TileData>& tiles) {
    for (TileData& t : tiles) dtFree(t.data);
    tiles.clear();
}

}  // namespace

TileCache::TileCache(const std::filesystem::path& folder, const BakeInput& input)
    : file_(folder, "navmesh", kFormat, recipeKey(input), input.settings.cacheName),
      tileCount_(input.tilesX * input.tilesZ) {}

std::optional<std::vector<TileData>> TileCache::load() const {
    std::unique_ptr<CacheReader> reader = file_.open();
    if (!reader) return std::nullopt;
    return read(*reader, tileCount_);
}

std::optional<std::vector<TileData>> TileCache::read(CacheReader& in, int tileCount) {
    int32_t count = 0;
    bool ok = in.read(count) && count == tileCount;
    std::vector<TileData> tiles;
    for (int i = 0; ok && i < count; ++i) {
        int32_t size = 0;
        // Checked against the bytes left before allocating, so a damaged size can't ask for huge
        // memory.
        ok = in.read(size) && size >= 0 && static_cast<uint64_t>(size) <= in.left();
        TileData tile;
        if (ok && size > 0) {
            tile.data = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
            tile.size = size;
            ok = in.take(tile.data, static_cast<size_t>(size));
            if (ok && !wellFormed(tile.data, size)) {
                log::warn("navmesh: a kept tile is not one Detour can take; baking anew");
                ok = false;
            }
        }
        // Added even after a failure, so that `freeTiles` also releases the tile that failed.
        tiles.push_back(tile);
    }
    if (!in.finish() || !ok) {
        freeTiles(tiles);
        return std::nullopt;
    }
    return tiles;
}

void TileCache::save(const std::vector<TileData>& tiles) const {
    std::unique_ptr<CacheWriter> out = file_.create();
    out->write(static_cast<int32_t>(tiles.size()));
    for (const TileData& t : tiles) {
        // A tile without data is written as size 0 and comes back as an empty one, keeping later
        // tiles at their grid positions.
        const int32_t size = t.data ? t.size : 0;
        out->write(size);
        if (size > 0) out->put(t.data, static_cast<size_t>(size));
    }
    out->commit();
}

}  // namespace velkrin::nav_detail
