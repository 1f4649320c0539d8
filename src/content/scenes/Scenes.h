#pragma once

namespace velkrin::content {

// The splash scene is build index 0 and the mission scene index 1; the menu is loaded by
// its name. Scenes for looking at parts of the engine come after them.
inline constexpr const char* kSplashScene = "splash";
inline constexpr const char* kMissionScene = "mission";
inline constexpr const char* kMenuScene = "menu";
inline constexpr int kSplashIndex = 0;
inline constexpr int kMissionIndex = 1;

}  // namespace velkrin::content
