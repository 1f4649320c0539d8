#pragma once

namespace velkrin {
class SceneBuild;
}

namespace velkrin::content {

inline constexpr const char* kWeaponRangeScene = "weapons";

/// A shooting range to try the guns: walls of every surface, water, glass and a row of
/// practice dummies, with the player's weapon rig.
void buildWeaponRangeScene(SceneBuild& build);

}  // namespace velkrin::content
