/*
 * Creates the mission's shadow-casting sun and pushes a mood's colours and angles onto it and the
 * renderer's settings. Building names the sun before applying the default mood, because applying
 * finds it by that name. Lifting dim ambient light is a separate step: applying uses the mood as
 * given.
 */
#include "content/mission/MissionLighting.h"

#include "platform/core/Engine.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"

namespace velkrin::content {

namespace {
const char* const kSun = "Sun";
}

float luminance(const Color& c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

LightingMood readable(LightingMood mood) {
    float standing = 0.5f * (luminance(mood.ambientSky) + luminance(mood.ambientGround));
    if (standing >= kReadableAmbient) return mood;
    for (Color* c : {&mood.ambientSky, &mood.ambientGround}) {
        // Black ambients have no hue to scale and would divide by zero, so they become grey.
        if (standing > 0) {
            // The mean predates the loop, so both colours share one gain: 0.14 gives 2 and lands
            // on 0.28. Channels may pass 1.
            float gain = kReadableAmbient / standing;
            *c = {c->r * gain, c->g * gain, c->b * gain, c->a};
        } else {
            *c = {kReadableAmbient, kReadableAmbient, kReadableAmbient, c->a};
        }
    }
    return mood;
}

void buildMissionLighting(Engine& engine) {
    Object* sun = engine.createObject(kSun);
    auto* light = sun->addComponent<Light>();
    light->type = Light::Type::Directional;
    light->shadows = true;
    applyLightingMood(engine, LightingMood{});
}

void applyLightingMood(Engine& engine, const LightingMood& mood) {
    // Without a sun, the renderer settings below still change.
    if (Object* sun = engine.find(kSun)) {
        sun->transform().setEulerAngles({mood.sunPitch, mood.sunYaw, 0});
        if (auto* light = sun->getComponent<Light>()) {
            light->color = mood.sunColor;
            light->intensity = mood.sunIntensity;
        }
    }
    RenderSettings& s = engine.service<Renderer>()->settings();
    s.fogColor = mood.fogColor;
    s.fogStart = mood.fogStart;
    s.fogEnd = mood.fogEnd;
    s.skyTop = mood.skyTop;
    s.ambientSky = mood.ambientSky;
    s.ambientGround = mood.ambientGround;
}

}  // namespace velkrin::content
