#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin {

class Light;

/// Makes the light on its object live: a flame's glow wavers all the time; a failing lamp
/// burns steadily and now and then stutters, drops out and comes back.
class FlickerLight : public Behaviour {
public:
    enum class Style { Flame, FailingLamp };

    Style style = Style::Flame;
    /// How far the light dips, as a share of its strength.
    float depth = 0.35f;
    /// Wavers (flame) or chances of a stutter (lamp) a second.
    float speed = 6;
    /// Sets this light apart from its neighbours.
    float phase = 0;

    void start() override;
    void update() override;

private:
    float level(float t) const;
    Light* light_ = nullptr;
    float base_ = 1;
};

}  // namespace velkrin
