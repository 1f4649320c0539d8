#pragma once
#include <vector>

#include "platform/math/Math.h"
#include "player/PlayerCarrier.h"

namespace velkrin {

/// A kinematic platform that travels back and forth between its waypoints at a steady
/// speed, pausing at each end. A player standing on it rides along.
class MovingPlatform : public PlayerCarrier {
public:
    std::vector<Vec3> waypoints;
    float speed = 2;
    float pauseTime = 1;

    void fixedUpdate() override;

private:
    size_t target_ = 1;
    int direction_ = 1;
    float pausedUntil_ = 0;
};

}  // namespace velkrin
