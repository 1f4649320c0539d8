#pragma once
#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"

namespace velkrin {

class InputControl;

/// The look of the camera rig: yaw and pitch from the look input at the sensitivity the
/// settings (or the scope's zoom) give, plus the view climb of the shots. Frozen until the
/// mission gives the starting heading with `setrotation`.
class SmoothMouseLook : public Behaviour {
public:
    float sensitivity = 4;
    float sensitivityAmt = 4;
    float minimumX = -360, maximumX = 360;  // yaw limits, degrees
    float minimumY = -85, maximumY = 85;    // pitch limits, degrees, up positive
    float rotationX = 0, rotationY = 0;     // accumulated yaw and pitch
    float recoilX = 0, recoilY = 0;         // view climb added by the weapon in hand
    Quat xQuaternion{1, 0, 0, 0}, yQuaternion{1, 0, 0, 0};
    Quat originalRotation{1, 0, 0, 0};
    /// Pitch including the climb, degrees, up positive.
    float inputY = 0;
    float horizontalDelta = 0;
    float smoothSpeed = 0.35f;
    /// When the player was last moved or the view forced: the look is applied unsmoothed for
    /// 0.1 s after it.
    float playerMovedTime = -10;
    bool dzAiming = false;
    bool invertVerticalLook = false;
    bool thirdPerson = false;
    bool setangle = false;

    /// The node that turns (the camera rig); found above the camera when not set.
    Ref<Object> rig;
    Ref<InputControl> InputComponent;

    void start() override;
    void update() override;

    /// Gives the starting heading (degrees about the vertical) and lets the look run.
    void setrotation(float y);
    /// The sensitivity under the open scope for a field of view in whole degrees; negative
    /// above 25 degrees, where the previous value stays.
    static float scopeSensitivity(int fov);
    /// The angle taken modulo 360 (keeping its sign), then clamped.
    static float ClampAngle(float angle, float min, float max);

private:
    void updateSensitivity();
    void turn(float lookX, float lookY, float scale);
    void apply();
};

}  // namespace velkrin
