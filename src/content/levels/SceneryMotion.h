#pragma once
#include <string>

namespace velkrin {
class Engine;
class Object;
}  // namespace velkrin

namespace velkrin::content {

/// Whether a block of this name moves once the level lives (it must not be merged into
/// the static batches).
bool blockMoves(const std::string& name);

/// Brings a built level's scenery to life by the names of its parts: tree crowns and awnings
/// sway in the wind, doors rattle on their hinges, monitors shimmer, beacons and billboards
/// blink, fires waver and every third lamp is failing. Each mover is a small behaviour that
/// writes one value a frame.
void addSceneryMotion(Engine& engine, Object& level);

}  // namespace velkrin::content
