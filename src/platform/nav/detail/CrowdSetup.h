#pragma once
// How the game's crowd is set up on a navmesh. Internal to the navigation folder (the
// benchmarks set up a bare crowd the same way to compare against).
#include <DetourCrowd.h>

namespace velkrin::nav_detail {

constexpr int kMaxCrowdAgents = 512;
constexpr float kMaxCrowdAgentRadius = 2;

/// Initialises `crowd` on `mesh` with the game's steering samples.
bool setUpCrowd(dtCrowd& crowd, dtNavMesh* mesh);

}  // namespace velkrin::nav_detail
