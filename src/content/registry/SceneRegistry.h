#pragma once

namespace velkrin {
class Engine;
}

namespace velkrin::content {

/// Registers every scene of the game with its builder, the test beds after them, and the
/// templates the scenes use (enemies, levels). A malformed level file throws DataError naming
/// the file and field.
void registerScenes(Engine& engine);

}  // namespace velkrin::content
