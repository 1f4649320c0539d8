#pragma once
#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"

namespace velkrin::content {

/// Circles its object around a point while looking at it (the menu's and the sandbox's view).
class OrbitCamera : public Behaviour {
public:
    Vec3 center{0, 1.1f, 0};
    float radius = 8;
    float height = 2.0f;
    float degreesPerSecond = 12;
    float angle = 200;

    void start() override { place(); }
    void lateUpdate() override;

private:
    void place();
};

}  // namespace velkrin::content
