#pragma once
#include "platform/math/Math.h"

namespace velkrin {

/// The scene's environment: ambient light, sky and distance fog.
struct RenderSettings {
    Color ambientSky{0.42f, 0.46f, 0.55f, 1};
    Color ambientGround{0.22f, 0.2f, 0.18f, 1};
    Color skyTop{0.23f, 0.33f, 0.5f, 1};
    Color skyHorizon{0.62f, 0.64f, 0.66f, 1};
    bool fog = true;
    Color fogColor{0.6f, 0.62f, 0.64f, 1};
    float fogStart = 25;
    float fogEnd = 140;
};

/// What the last frame cost.
struct RenderStats {
    int drawCalls = 0;
    long long triangles = 0;
    int visibleRenderers = 0;
    int particles = 0;
};

}  // namespace velkrin
