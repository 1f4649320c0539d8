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

    /// Look limits up and down (degrees; negative looks up) and the look speed.
    float minimumX = -60;
    float maximumX = 60;
    float sensitivity = 1;

    void start() override;
    /// Mouse, touch-drag and stick look, plus the shots' climb, on the camera rig: the yaw
    /// turns the rig, the pitch tilts the camera's bob node.
    void update() override;
    /// Faces the heading `yaw` (degrees) with a level view.
    void setrotation(float yaw);

private:
    float yaw_ = 0, pitch_ = 0;
};

}  // namespace velkrin
