#pragma once
#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"

namespace velkrin {

/// Turns its object steadily about a local axis: rotors, fans, a wind vane's cups. On real
/// time when asked, so a rotor keeps turning behind a frozen result panel.
class Spinner : public Behaviour {
public:
    Vec3 axis{0, 1, 0};
    float degreesPerSecond = 90;
    bool realTime = false;

    void update() override;
};

}  // namespace velkrin
