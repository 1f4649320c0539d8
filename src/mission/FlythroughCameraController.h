#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"
#include "platform/tween/CatmullRomPath.h"

namespace velkrin {

class Camera;

/// The intro fly-over: after a short wait the camera rig travels a Catmull-Rom path in 10 s
/// (ease-in-out), looking along a second path; 1.5 s after the end the player's camera,
/// the waves and the controls take over.
class FlythroughCameraController : public Behaviour {
public:
    static constexpr float kTravelSeconds = 10;
    static constexpr float kEndDelay = 1.5f;

    std::vector<Vec3> movePath;
    std::vector<Vec3> lookPath;
    Ref<Object> lookTarget;
    float percentage = 0;
    bool followPaths = true;
    Ref<Object> cameraattacken;
    Ref<Object> WaveManger;
    Ref<Object> FlayingCamera;
    Ref<Camera> playerCamera;
    float staytimeflycamera = 0.7f;
    float cameraFarplan = 500;

    void onEnable() override;
    void start() override;
    void lateUpdate() override;
    /// The end of the fly-over: at once when skipped, or 1.5 s after the travel.
    void flyoverEnd();
    bool ended() const { return ended_; }

private:
    void travel();
    void SlidePercentage(float value);
    CatmullRomPath moveCurve_, lookCurve_;
    bool ended_ = false;
};

}  // namespace velkrin
