#pragma once
#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"

namespace velkrin {

class MeshRenderer;

/// Lights up a surface on its object in a pattern by its tint (the mesh stays one instanced
/// draw): a warning beacon or a sign blinks on and off; a screen shimmers as pictures change.
class BlinkingSign : public Behaviour {
public:
    enum class Style { Blink, Screen };

    Style style = Style::Blink;
    /// Seconds of one on-and-off cycle (blink) or of one picture (screen).
    float period = 1.2f;
    /// Share of a blink's cycle that it is lit.
    float duty = 0.5f;
    /// The brightness when dark, as a share of the lit tint.
    float dim = 0.25f;
    float phase = 0;

    void start() override;
    void update() override;

private:
    float brightness(float t) const;
    MeshRenderer* renderer_ = nullptr;
    Color lit_;
};

}  // namespace velkrin
