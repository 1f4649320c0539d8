#pragma once

namespace velkrin {
class SceneBuild;
}

namespace velkrin::content {

inline constexpr const char* kShootingRangeScene = "range";

/// A yard with every zombie and enemy kind lined up before the camera; a marksman shoots
/// them one by one, head first, so their deaths can be watched (and screenshot).
void buildShootingRangeScene(SceneBuild& build);

}  // namespace velkrin::content
