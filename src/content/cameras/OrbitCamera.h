#pragma once
#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"

namespace velkrin::content {

/// Circles its object around a point while looking at it (the menu's and the sandbox's view).
/// With a sweep it swings to and fro over that arc instead, so a set built for one side is
/// never seen from behind.
class OrbitCamera : public Behaviour {
public:
    Vec3 center{0, 1.1f, 0};
    float radius = 8;
    float height = 2.0f;
    float degreesPerSecond = 12;
    float angle = 200;
    /// Degrees of the arc swung over, centred on the starting angle; 0 circles for ever.
    float sweepDegrees = 0;

    void start() override;
    void lateUpdate() override;

private:
    void place();
    float travelled_ = 0;
    float startAngle_ = 0;
};

}  // namespace velkrin::content
