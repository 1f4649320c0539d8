#pragma once
// How the game's crowd is set up on a navmesh. Internal to the navigation folder (the
// benchmarks set up a bare crowd the same way to compare against).
#include <DetourCrowd.h>

namespace velkrin::nav_detail {

/// The agents a crowd first holds; a full crowd is set up anew holding twice as many.
constexpr int kFirstCrowdCapacity = 512;
constexpr float kMaxCrowdAgentRadius = 2;

/// The steering sets: an agent pressed among others (as many neighbours as the crowd keeps)
/// has little room to choose a way through, so it tries fewer velocities.
constexpr unsigned char kOpenSteering = 0, kThrongSteering = 1;

/// Initialises `crowd` on `mesh` for `capacity` agents with the game's two steering sets.
bool setUpCrowd(dtCrowd& crowd, dtNavMesh* mesh, int capacity = kFirstCrowdCapacity);

}  // namespace velkrin::nav_detail
