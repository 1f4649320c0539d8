/*
 * Each frame sets the rotation anew from the rest pose taken in start(), so no error builds up.
 */
#include "scenery/WindSway.h"

#include <cmath>
#include <numbers>

#include "platform/core/Engine.h"
#include "platform/math/Noise.h"

namespace velkrin {

void WindSway::start() { rest_ = transform().localRotation(); }

void WindSway::update() {
    float t = float(engine().time().time) * frequency + phase;
    float swing = std::sin(t * 2 * std::numbers::pi_v<float>);
    float gust = math::gradientNoise01(t * 0.5f, phase) * 2 - 1;
    // With degrees 3 and gustiness 0.5, swing 1 and gust 0 give 1.5 degrees.
    float angle = degrees * ((1 - gustiness) * swing + gustiness * gust);
    transform().setLocalRotation(rest_ * glm::angleAxis(math::radians(angle), axis));
}

}  // namespace velkrin
