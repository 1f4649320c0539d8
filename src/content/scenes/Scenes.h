#pragma once

namespace velkrin {
class Engine;
}

namespace velkrin::content {

// The splash scene is build index 0 and the mission scene index 1; the menu is loaded by
// its name. Scenes for looking at parts of the engine come after them.
inline constexpr const char* kSplashScene = "splash";
inline constexpr const char* kMissionScene = "mission";
inline constexpr const char* kMenuScene = "menu";
inline constexpr int kSplashIndex = 0;
inline constexpr int kMissionIndex = 1;

/// Registers every scene of the game with its builder, and the templates the scenes use
/// (enemies, levels). A malformed level file throws DataError naming the file and field.
void registerScenes(Engine& engine);

}  // namespace velkrin::content
