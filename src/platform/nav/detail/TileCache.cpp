/*
 * Stores the baked navmesh tiles in one cache file and reads them back when the bake inputs hash
 * to the same key. The constructor derives that key and the expected tile count from the input.
 * `save` writes a count, then a size and the bytes for each tile, and `load` walks the same
 * layout, so the two must change together.
 */
#include "platform/nav/detail/TileCache.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>

namespace velkrin::nav_detail {

namespace {

constexpr uint32_t kFormat = 1;

// Geometry is hashed as raw bytes in array order, so the same triangles listed differently make a
// new key.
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
    CacheReader& in = *reader;
    int32_t count = 0;
    bool ok = in.read(count) && count == tileCount_;
    std::vector<TileData> tiles;
    for (int i = 0; ok && i < count; ++i) {
        int32_t size = 0;
        // Comparing with the bytes left before allocating keeps a damaged size from requesting a
        // huge buffer.
        ok = in.read(size) && size >= 0 && static_cast<uint64_t>(size) <= in.left();
        TileData tile;
        if (ok && size > 0) {
            tile.data = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
            tile.size = size;
            ok = in.take(tile.data, static_cast<size_t>(size));
        }
        // Pushed even after a failed read, so that `freeTiles` reaches the buffer; an empty tile
        // keeps its slot too.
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
        // A tile without data is stored as size 0: tiles of 120 bytes, none and 80 become 3, 120,
        // bytes, 0, 80, bytes.
        const int32_t size = t.data ? t.size : 0;
        out->write(size);
        if (size > 0) out->put(t.data, static_cast<size_t>(size));
    }
    out->commit();
}

}  // namespace velkrin::nav_detail
