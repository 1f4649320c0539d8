#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace velkrin {
class Camera;
}

namespace velkrin::content {

class StandTurner;

/// The stand the shop shows its gun on: turns slowly, and as far as the player drags; its
/// camera draws only while the shop panel is open.
class ShopTurntable : public Behaviour {
public:
    float degreesPerSecond = 18;
    Ref<Object> shopPanel;
    Ref<Camera> camera;
    Ref<StandTurner> turner;

    void update() override;
    /// Degrees the stand has turned about its upright.
    float yaw() const { return yaw_; }

private:
    float yaw_ = 200;
};

}  // namespace velkrin::content
