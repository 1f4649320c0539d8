#pragma once

namespace velkrin {
class SceneBuild;
}

namespace velkrin::content {

inline constexpr const char* kMovementCourseScene = "course";

/// A yard to try the player's movement: crates to walk round, a curb, a beam to crouch under,
/// a ramp too steep to walk up, a ladder up a wall, a ledge to climb, a pool to swim and dive
/// in and a moving platform, with the mission's player rig and the rifle drawn.
void buildMovementCourseScene(SceneBuild& build);

}  // namespace velkrin::content
