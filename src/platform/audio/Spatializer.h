#pragma once
#include "platform/math/Math.h"

namespace velkrin {

/// Where the listener is and which way it faces.
struct ListenerPose {
    Vec3 position{0, 0, 0};
    Vec3 right{1, 0, 0};
};

/// The settings of a source that shape its loudness and placement.
struct SpatialSettings {
    float volume = 1;
    float spatialBlend = 0;  // 0: plain stereo (2D), 1: placed in the world (3D)
    float stereoPan = 0;     // -1 left .. 1 right, for the 2D part
    float minDistance = 1;
    float maxDistance = 500;
    bool linearRolloff = false;  // otherwise logarithmic (min / distance)
};

/// The left and right gains of a positioned sound.
struct StereoGains {
    float left = 1;
    float right = 1;
};

/// Turns a source's settings and its position relative to the listener into channel gains:
/// distance roll-off and a pan from the direction, each blended in by the spatial blend.
class Spatializer {
public:
    static StereoGains gains(const SpatialSettings& s, const Vec3& sourcePosition,
                             const ListenerPose& listener);
    /// Distance attenuation alone, 1 inside the minimum distance.
    static float attenuation(const SpatialSettings& s, float distance);
};

}  // namespace velkrin
