/*
 * Assembles the 3D set behind the menu from simple meshes, then lights it and places the camera.
 * buildMenuBackdrop calls the builders in turn and returns the two pieces the menu needs later,
 * the fire and the actors' player. Street, barrel and actors are parented to the "Backdrop"
 * object, while the light and the camera stand on their own outside it.
 */
#include "content/menu/MenuBackdrop.h"

#include "content/art/ArtKit.h"
#include "content/art/FireEffects.h"
#include "content/menu/MenuActors.h"
#include "content/mission/MissionLighting.h"
#include "content/cameras/OrbitCamera.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"

namespace velkrin::content {

using art::addPart;
using art::ArtKit;

namespace {
void buildStreet(Engine& e, ArtKit& kit, Object* level) {
    addPart(e, level, "Road", kit.mesh("box"), kit.material("asphalt"), {0, -0.05f, 0},
            {9, 0.1f, 80});
    // Runs once for the left side (-1) and once for the right (+1). The pavement is 4 wide round
    // 6.5, so its inner edge at 4.5 meets the edge of the 9 wide road.
    for (float side : {-1.0f, 1.0f}) {
        addPart(e, level, "Pavement", kit.mesh("box"), kit.material("concrete"),
                {side * 6.5f, 0.05f, 0}, {4, 0.2f, 80});
        // Houses are 10 deep and set 11 apart, from z -18 to 26, which leaves gaps of 1. Heights
        // come from a fixed formula, so the street looks the same on each start: the right side's
        // i = 2 gives 17 % 5 = 2 and a height of 9.2.
        for (int i = 0; i < 5; ++i) {
            float height = 6.0f + float((i * 7 + int(side * 3)) % 5) * 1.6f;
            addPart(e, level, "House", kit.mesh("box"), kit.material(i % 2 ? "brick" : "concrete"),
                    {side * 12.0f, height * 0.5f, float(i) * 11.0f - 18.0f}, {8, height, 10});
        }
    }
}

void buildBarrel(Engine& e, ArtKit& kit, Object* level, Object*& fire) {
    Object* barrel = e.createObject("BurningBarrel", level);
    barrel->transform().setPosition({2.4f, 0.02f, 4});
    addPart(e, barrel, "Barrel", kit.mesh("cylinder"), kit.material("metal"), {0, 0.45f, 0},
            {0.6f, 0.9f, 0.6f}, {0.5f, 0.32f, 0.22f});
    // Sits at the barrel's top, 0.9 up. Flames, smoke and light all hang on this one object, so
    // hiding it puts out the whole fire.
    fire = e.createObject("Fire", barrel);
    fire->transform().setLocalPosition({0, 0.9f, 0});
    art::addFlames(*fire, kit);
    art::addSmoke(*fire, kit);
    auto* light = fire->addComponent<Light>();
    light->color = {1.0f, 0.5f, 0.2f};
    light->intensity = 3.0f;
    light->range = 11;
}

void buildNight(Engine& e) {
    // Created before applyLightingMood, which is passed only the engine and the mood, not the
    // light.
    auto* moon = e.createObject("Sun")->addComponent<Light>();  // the mood's light
    moon->type = Light::Type::Directional;
    LightingMood night;
    night.sunColor = {0.55f, 0.62f, 0.85f, 1};
    night.sunIntensity = 0.35f;
    night.sunPitch = 35;
    night.sunYaw = 150;
    night.fogColor = {0.05f, 0.06f, 0.09f, 1};
    night.fogStart = 8;
    night.fogEnd = 60;
    night.skyTop = {0.02f, 0.03f, 0.07f, 1};
    night.ambientSky = {0.2f, 0.22f, 0.32f, 1};
    night.ambientGround = {0.06f, 0.05f, 0.05f, 1};
    applyLightingMood(e, night);
}

/// A slow swing over the barrel, the car and the dogs, from the side the set is built for.
void buildCamera(Engine& e) {
    Object* camera = e.createObject("Main Camera");
    camera->setTag("MainCamera");
    // Well beyond the fog's end at 60, so distant parts fade out before they are cut off.
    camera->addComponent<Camera>()->farClip = 120;
    auto* orbit = camera->addComponent<OrbitCamera>();
    // Looking past the set's left, so the actors stand clear of the menu's buttons.
    orbit->center = {-0.7f, 1.1f, 7.1f};
    orbit->radius = 10.5f;
    orbit->height = 1.9f;
    // At 3 degrees a second, covering 60 degrees takes 20 seconds.
    orbit->degreesPerSecond = 3;
    orbit->angle = 225;
    orbit->sweepDegrees = 60;
    camera->addComponent<AudioListener>();
}
}  // namespace

MenuBackdrop buildMenuBackdrop(Engine& engine) {
    // The kit lives only for this call and the builders borrow it, so nothing that stays in the
    // scene may keep a reference to it.
    ArtKit kit;
    Object* level = engine.createObject("Backdrop");
    buildStreet(engine, kit, level);
    MenuBackdrop backdrop;
    buildBarrel(engine, kit, level, backdrop.fire);
    backdrop.actors = &buildMenuActors(engine, kit, level);
    buildNight(engine);
    buildCamera(engine);
    return backdrop;
}

}  // namespace velkrin::content
