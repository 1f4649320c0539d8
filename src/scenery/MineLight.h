#pragma once
#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"

namespace velkrin {

class Light;
class MeshRenderer;

/// The light on a mine: it glows brighter and dimmer forever, and the first time in a
/// mission the player comes near a mine the HUD warns of mines nearby.
class MineLight : public Behaviour {
public:
    Ref<MeshRenderer> rend;
    /// The red glow the lamp casts about the mine, pulsing with it.
    Ref<Light> glowLight;
    float glowIntensity = 1.5f;
    Ref<Object> Target;
    float playerDistance = 0;
    /// The glow at full power.
    Color glow{1.0f, 0.1f, 0.05f};
    static constexpr float kWarnWithin = 9;

    void start() override;
    void update() override;
    void increasingPower();
    void decreasingPower();
    void colorUpdate(float power);

private:
    void pulse(float from, float to, void (MineLight::*next)());
};

}  // namespace velkrin
