/*
 * Computes left and right gains without keeping any state. The 2D pan and the direction to the
 * source are mixed by the spatial blend, and the resulting balance is scaled by volume and
 * distance attenuation.
 */
#include "platform/audio/Spatializer.h"

#include <algorithm>

namespace velkrin {
namespace {

// A 3D source never goes fully into one ear: some of it always reaches the other.
constexpr float kMaxDirectionalPan = 0.8f;

// Only the side away from the pan is lowered: 0.5 gives left 0.5 and right 1. The clamp matters
// because the 2D and directional pans are summed.
StereoGains balance(float pan) {
    pan = std::clamp(pan, -1.0f, 1.0f);
    return {std::min(1.0f, 1.0f - pan), std::min(1.0f, 1.0f + pan)};
}

}  // namespace

// With minimum 1 and maximum 5, distance 3 gives 0.5 linear or 1/3 logarithmic, and distance 10
// gives 0 or 0.2.
float Spatializer::attenuation(const SpatialSettings& s, float distance) {
    // The floor avoids dividing by zero, and the next line keeps the range from being inverted.
    const float minDistance = std::max(s.minDistance, 1e-3f);
    const float maxDistance = std::max(s.maxDistance, minDistance);
    if (distance <= minDistance) return 1;
    if (s.linearRolloff)
        return maxDistance > minDistance
                   ? math::clamp01(1 - (distance - minDistance) / (maxDistance - minDistance))
                   : 0;
    // Logarithmic roll-off stops falling at the maximum distance.
    return minDistance / std::min(distance, maxDistance);
}

StereoGains Spatializer::gains(const SpatialSettings& s, const Vec3& sourcePosition,
                               const ListenerPose& listener) {
    const float blend = math::clamp01(s.spatialBlend);
    float pan = s.stereoPan * (1 - blend);
    float level = 1;
    if (blend > 0) {
        const Vec3 offset = sourcePosition - listener.position;
        const float distance = glm::length(offset);
        // A source at the listener's own position has no direction, so it adds no pan.
        const float sideways = distance > 1e-4f ? glm::dot(offset, listener.right) / distance : 0;
        pan += sideways * kMaxDirectionalPan * blend;
        level = math::lerp(1, attenuation(s, distance), blend);
    }
    const StereoGains b = balance(pan);
    const float volume = std::max(0.0f, s.volume) * level;
    return {b.left * volume, b.right * volume};
}

}  // namespace velkrin
