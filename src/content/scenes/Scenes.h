#pragma once

namespace velkrin {
class Engine;
}

namespace velkrin::content {

inline constexpr const char* kSplashScene = "splash";

/// Registers every scene of the game with its builder; the splash scene is index 0.
void registerScenes(Engine& engine);

}  // namespace velkrin::content
