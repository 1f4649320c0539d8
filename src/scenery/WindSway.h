#pragma once
#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"

namespace velkrin {

/// Sways its object about a local axis as wind would: a steady swing with gusts on top.
/// Flags, awnings and cloth swing fast and wide, tree crowns slow and little, a door left
/// ajar creaks back and forth on its hinge.
class WindSway : public Behaviour {
public:
    Vec3 axis{0, 0, 1};
    float degrees = 3;
    /// Swings a second.
    float frequency = 0.3f;
    /// Share of the motion that comes in irregular gusts (0: a pure swing).
    float gustiness = 0.5f;
    /// Sets this object apart from its neighbours, so that a row never swings in step.
    float phase = 0;

    void start() override;
    void update() override;

private:
    Quat rest_{1, 0, 0, 0};
};

}  // namespace velkrin
