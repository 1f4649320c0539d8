#include "platform/nav/detail/CrowdSetup.h"

#include <DetourProximityGrid.h>

#include <new>

namespace velkrin::nav_detail {

namespace {
// Each agent looks for its neighbours among at most 32 agents of the grid cells round it.
// Cells sized for the largest obstacle (6 m) fill up in a throng with agents out of reach,
// so the nearest went unseen and agents walked into one another; cells of three radii of a
// usual agent hold the near ones.
constexpr float kNeighbourGridCell = 1.5f;
// Velocities tried per frame when steering round others: 7 directions on 2 rings, refined
// twice (30 in all), where the crowd's own default refines five times (75).
constexpr unsigned char kSteeringDirections = 7, kSteeringRings = 2, kSteeringRefinements = 2;
}  // namespace

bool setUpCrowd(dtCrowd& crowd, dtNavMesh* mesh) {
    if (!crowd.init(kMaxCrowdAgents, kMaxCrowdAgentRadius, mesh)) return false;
    // The crowd hands out its grid only to read; it is the crowd's own object, refilled
    // every update, so it is made afresh in place with the smaller cells (a second init
    // would leak the first one's storage).
    auto* grid = const_cast<dtProximityGrid*>(crowd.getGrid());
    grid->~dtProximityGrid();
    new (grid) dtProximityGrid();
    if (!grid->init(kMaxCrowdAgents * 4, kNeighbourGridCell)) return false;
    dtObstacleAvoidanceParams steering = *crowd.getObstacleAvoidanceParams(0);
    steering.adaptiveDivs = kSteeringDirections;
    steering.adaptiveRings = kSteeringRings;
    steering.adaptiveDepth = kSteeringRefinements;
    crowd.setObstacleAvoidanceParams(0, &steering);
    return true;
}

}  // namespace velkrin::nav_detail
