#pragma once
#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"

namespace velkrin::content {

/// The range's marksman: from the camera, aims a ray at the next target's head every
/// `interval` seconds and hands the hit to what it strikes, as the player's gun does.
class ShootingRangeDirector : public Behaviour {
public:
    float firstShot = 0.6f;
    float interval = 1.2f;
    float damage = 60;
    int shotsFired = 0;

    void update() override;

private:
    bool shootNextHead();
    double nextShot_ = -1;
};

}  // namespace velkrin::content
