#include "content/mission/MissionLighting.h"

#include "platform/core/Engine.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"

namespace velkrin::content {

void buildMissionLighting(Engine& engine) {
    Object* sun = engine.createObject("Sun");
    sun->transform().setEulerAngles({28, -50, 0});  // a low evening sun
    auto* light = sun->addComponent<Light>();
    light->type = Light::Type::Directional;
    light->color = {1.0f, 0.78f, 0.58f};
    light->intensity = 0.95f;
    light->shadows = true;

    if (auto* r = engine.service<Renderer>()) {
        RenderSettings& s = r->settings();
        s.fogColor = {0.42f, 0.36f, 0.36f};
        s.fogStart = 15;
        s.fogEnd = 110;
        s.skyTop = {0.2f, 0.22f, 0.34f};
        s.ambientSky = {0.36f, 0.36f, 0.45f};
        s.ambientGround = {0.22f, 0.18f, 0.16f};
    }
}

}  // namespace velkrin::content
