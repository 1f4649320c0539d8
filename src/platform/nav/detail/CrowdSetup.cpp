#include "platform/nav/detail/CrowdSetup.h"

namespace velkrin::nav_detail {

namespace {
// Velocities tried per frame when steering round others: 7 directions on 2 rings, refined
// twice (30 in all), where the crowd's own default refines five times (75).
constexpr unsigned char kSteeringDirections = 7, kSteeringRings = 2, kSteeringRefinements = 2;
// In a throng: 5 directions on one ring, refined twice (12 in all).
constexpr unsigned char kThrongDirections = 5, kThrongRings = 1;
// The crowd's neighbour grid has cells three of this radius across and hands each agent the
// first agents its cells hold, not the nearest: with cells as wide as the largest obstacle
// (6 m) a thick throng lost the neighbours it was pressed against and folded into itself.
constexpr float kNeighbourCellRadius = 0.5f;
}  // namespace

bool setUpCrowd(dtCrowd& crowd, dtNavMesh* mesh, int capacity) {
    if (!crowd.init(capacity, kNeighbourCellRadius, mesh)) return false;
    // The same radius sizes the box an agent pushed off the mesh is looked for in: it stays
    // that of the largest member. The crowd only hands it out read-only; it is its own.
    float* recovery = const_cast<float*>(crowd.getQueryHalfExtents());
    recovery[0] = recovery[2] = 2 * kMaxCrowdAgentRadius;
    recovery[1] = 1.5f * kMaxCrowdAgentRadius;
    dtObstacleAvoidanceParams steering = *crowd.getObstacleAvoidanceParams(0);
    steering.adaptiveDivs = kSteeringDirections;
    steering.adaptiveRings = kSteeringRings;
    steering.adaptiveDepth = kSteeringRefinements;
    crowd.setObstacleAvoidanceParams(kOpenSteering, &steering);
    steering.adaptiveDivs = kThrongDirections;
    steering.adaptiveRings = kThrongRings;
    crowd.setObstacleAvoidanceParams(kThrongSteering, &steering);
    return true;
}

}  // namespace velkrin::nav_detail
