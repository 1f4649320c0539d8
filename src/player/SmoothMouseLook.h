#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin {

/// The look of the camera rig; shots push it through the recoil offsets (view climb).
class SmoothMouseLook : public Behaviour {
public:
    bool dzAiming = false;
    float inputY = 0;
    float recoilX = 0;
    float recoilY = 0;
};

}  // namespace velkrin
