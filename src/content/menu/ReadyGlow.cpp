/*
 * Sets an image's alpha from a sine of real time and keeps no state, so glows with equal rates
 * pulse in step.
 */
#include "content/menu/ReadyGlow.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/ui/Image.h"

namespace velkrin::content {

void ReadyGlow::update() {
    auto* image = object().getComponent<ui::Image>();
    if (!image) return;
    double phase = engine().time().realtimeSinceStartup * cyclesPerSecond * 2 * M_PI;
    // Shifts the sine from -1..1 to 0..1, so the alpha stays between `low` and `high`.
    float wave = 0.5f + 0.5f * static_cast<float>(std::sin(phase));
    image->color.a = low + (high - low) * wave;
}

}  // namespace velkrin::content
