#pragma once
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/data/CacheFile.h"
#include "platform/nav/detail/TileBuilder.h"

namespace velkrin::nav_detail {

/// Baked tiles kept on disk between runs, keyed by the bake's recipe: the settings, the
/// geometry (the level file's walls and floors) and Detour's data version.
class TileCache {
public:
    TileCache(const std::filesystem::path& folder, const BakeInput& input);

    /// The tiles of this recipe (Detour data the caller then owns), or nothing.
    std::optional<std::vector<TileData>> load() const;
    /// The `tileCount` tiles of a kept payload, or nothing when it is damaged or a tile is
    /// not one Detour can take.
    static std::optional<std::vector<TileData>> read(CacheReader& in, int tileCount);
    void save(const std::vector<TileData>& tiles) const;

private:
    CacheFile file_;
    int tileCount_;
};

}  // namespace velkrin::nav_detail
