#pragma once
#include <array>

namespace velkrin {

/// One entry of the quality list (0 lowest .. 5 highest).
struct QualityLevel {
    const char* name;
    float resolutionScale;  // share of the window's pixels the 3D picture is drawn at
    int shadowMapSize;      // 0: no shadows
    float particleBudget;   // share of each particle system's maximum
    float drawDistance;     // metres beyond which movable renderers are not drawn
    int pointLights;        // point and spot lights lighting the scene at once
    bool trilinear;         // textures blend between their mipmap levels (else the nearest)
};

inline constexpr std::array<QualityLevel, 6> kQualityLevels{{
    {"Lowest", 0.5f, 0, 0.25f, 60, 1, false},
    {"Low", 0.6f, 0, 0.4f, 80, 2, false},
    {"Medium", 0.75f, 0, 0.6f, 110, 2, false},
    {"High", 1.0f, 0, 0.8f, 150, 4, true},
    {"Higher", 1.0f, 1024, 1.0f, 200, 4, true},
    {"Highest", 1.0f, 2048, 1.0f, 300, 4, true},
}};

}  // namespace velkrin
