/*
 * Scales the tint remembered at start by a brightness worked out from the engine's time. Starting
 * from the remembered tint each frame, and not from the current one, keeps the dimming from piling
 * up.
 */
#include "scenery/BlinkingSign.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/math/Noise.h"
#include "platform/render/MeshRenderer.h"

namespace velkrin {

void BlinkingSign::start() {
    renderer_ = object().getComponentInChildren<MeshRenderer>();
    if (renderer_) lit_ = renderer_->tint();
}

void BlinkingSign::update() {
    if (!renderer_) return;
    float b = brightness(float(engine().time().time));
    renderer_->setTint({lit_.r * b, lit_.g * b, lit_.b * b, lit_.a});
}

float BlinkingSign::brightness(float t) const {
    float cycles = t / period + phase;
    // With period 2, phase 0 and duty 0.25, t = 4.4 gives 2.2 cycles; the fraction 0.2 is below
    // the duty, so the sign is lit.
    if (style == Style::Blink) return cycles - std::floor(cycles) < duty ? 1 : dim;
    // A screen: each picture its own brightness, with a faint flicker over it.
    float picture = math::gradientNoise01(std::floor(cycles) * 0.37f, phase);
    float flicker = math::gradientNoise01(t * 9, phase + 5);
    return dim + (1 - dim) * (0.75f * picture + 0.25f * flicker);
}

}  // namespace velkrin
