#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin {

class Camera;

/// A fly-over played as an animation of its own: the HUD and the controls are hidden while
/// it plays; 1.5 s after the animation completes, the player's camera and controls take
/// over and the level's environment comes on.
class previewlevelcam : public Behaviour {
public:
    static constexpr float kEndDelay = 1.5f;

    float animationLength = 10;  // seconds the level's camera animation lasts
    Ref<Camera> playerCamera;
    float cameraFarplan = 500;
    Ref<Object> FlayingCamera;

    void start() override;
    /// The animation's end: the hand-over follows 1.5 s later.
    void animationComplete();

private:
    void handOver();
};

}  // namespace velkrin
