#include "scenery/FlickerLight.h"

#include "platform/core/Engine.h"
#include "platform/math/Noise.h"
#include "platform/render/Light.h"

namespace velkrin {

void FlickerLight::start() {
    light_ = object().getComponent<Light>();
    if (light_) base_ = light_->intensity;
}

void FlickerLight::update() {
    if (light_) light_->intensity = base_ * level(float(engine().time().time));
}

float FlickerLight::level(float t) const {
    if (style == Style::Flame) {
        // Two octaves: the slow breathing of the fire and its quick tongues.
        float slow = math::gradientNoise01(t * speed * 0.3f, phase);
        float quick = math::gradientNoise01(t * speed, phase + 17);
        return 1 - depth * (0.6f * slow + 0.4f * quick);
    }
    // A failing lamp: steady until the slow noise passes a threshold, then it stutters.
    float trouble = math::gradientNoise01(t * 0.25f, phase);
    if (trouble < 0.68f) return 1;
    float stutter = math::gradientNoise01(t * speed * 3, phase + 31);
    return stutter < 0.45f ? 1 - depth : 1;
}

}  // namespace velkrin
