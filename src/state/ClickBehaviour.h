#pragma once
#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"
#include "state/GameLayers.h"

namespace velkrin {

class Camera;

/// Taps on the 3D world: a primary press casts a ray through the pointer (100 m at most);
/// what it hits on layer 11 loads its scene, what it hits on layer 12 is a world button.
class ClickBehaviour : public Behaviour {
public:
    static constexpr int kSceneButtonLayer = layers::kSceneButton;
    static constexpr int kWorldButtonLayer = layers::kWorldButton;
    static constexpr float kReach = 100;

    /// The camera to cast from; the main camera when empty.
    Ref<Camera> camera;

    void onEnable() override;
    void onDisable() override;
    /// A press at window pixels.
    void click(const Vec2& pixel);

private:
    int listener_ = 0;
};

}  // namespace velkrin
