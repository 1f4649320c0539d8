#pragma once

namespace velkrin {
class SceneBuild;
}

namespace velkrin::content {

inline constexpr const char* kGarageScene = "garage";

/// The second selection screen, reached from the menu: pages of numbered levels with their
/// locks, and a garage of vehicles bought with coins of its own.
void buildGarageScene(SceneBuild& build);

}  // namespace velkrin::content
