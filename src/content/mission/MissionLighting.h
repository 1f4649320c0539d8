#pragma once
#include "platform/math/Math.h"

namespace velkrin {
class Engine;
}

namespace velkrin::content {

/// The light a level is seen in: the sun, the fog and the sky's colours. The defaults are
/// the mission's evening.
struct LightingMood {
    Color sunColor{1.0f, 0.78f, 0.58f, 1};
    float sunIntensity = 0.95f;
    float sunPitch = 28;  // degrees above the horizon the light comes down from
    float sunYaw = -50;
    Color fogColor{0.42f, 0.36f, 0.36f, 1};
    float fogStart = 15;
    float fogEnd = 110;
    Color skyTop{0.2f, 0.22f, 0.34f, 1};
    Color ambientSky{0.36f, 0.36f, 0.45f, 1};
    Color ambientGround{0.22f, 0.18f, 0.16f, 1};
};

/// The least light a wall or a standing figure gets from the sky and the ground (the mean
/// of the two ambient colours, as a luminance): below it a zombie in the shade of a night
/// level is a black shape.
inline constexpr float kReadableAmbient = 0.28f;

/// Luminance of a colour (Rec. 601 weights).
float luminance(const Color& c);

/// `mood` with its ambient colours scaled up, keeping their hue, until a standing figure
/// gets at least `kReadableAmbient`; a brighter mood is left as it is.
LightingMood readable(LightingMood mood);

/// The mission's sun ("Sun") in the default evening mood.
void buildMissionLighting(Engine& engine);

/// Turns the sun and the renderer's fog, sky and ambient light to `mood`.
void applyLightingMood(Engine& engine, const LightingMood& mood);

}  // namespace velkrin::content
