#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin {

class FPSRigidBodyWalker;

/// The side-to-side walk oscillator: the camera's and the weapon's sideways bob.
class HorizontalBob : public Behaviour {
public:
    float bobbingSpeed = 6;   // radians per second at full input; set by the aim
    float bobbingAmount = 0;  // set every frame by the aim
    float timer = 0;
    float waveslice = 0;
    float translateChange = 0;
    float dampOrg = 0;  // the smoothed output, metres
    float dampTo = 0;
    Ref<FPSRigidBodyWalker> FPSWalkerComponent;

    void start() override;
    void update() override;

private:
    float dampVelocity_ = 0;
};

}  // namespace velkrin
