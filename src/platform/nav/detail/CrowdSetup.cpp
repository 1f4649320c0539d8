#include "platform/nav/detail/CrowdSetup.h"

namespace velkrin::nav_detail {

namespace {
// Velocities tried per frame when steering round others: 7 directions on 2 rings, refined
// twice (30 in all), where the crowd's own default refines five times (75).
constexpr unsigned char kSteeringDirections = 7, kSteeringRings = 2, kSteeringRefinements = 2;
// In a throng: 5 directions on one ring, refined twice (12 in all).
constexpr unsigned char kThrongDirections = 5, kThrongRings = 1;
}  // namespace

bool setUpCrowd(dtCrowd& crowd, dtNavMesh* mesh) {
    if (!crowd.init(kMaxCrowdAgents, kMaxCrowdAgentRadius, mesh)) return false;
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
