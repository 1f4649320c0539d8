/*
 * Creates the mission's sun, its two cameras and the fog and sky colours. The world camera leaves
 * out both weapon layers, and the weapon camera, its child, follows it and draws the weapon layer
 * afterwards.
 */
#include "content/mission/MissionCameras.h"

#include "platform/audio/AudioListener.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorCorrection.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"

namespace velkrin::content {

Object* buildMissionCameras(Engine& engine) {
    Object* sun = engine.createObject("Sun");
    sun->transform().setEulerAngles({28, -50, 0});  // a low evening sun
    auto* light = sun->addComponent<Light>();
    light->type = Light::Type::Directional;
    light->color = {1.0f, 0.78f, 0.58f};
    light->intensity = 0.95f;
    light->shadows = true;

    Object* main = engine.createObject("Main Camera");
    main->setTag("MainCamera");
    main->transform().setPosition({0, 1.7f, 0});
    auto* world = main->addComponent<Camera>();
    world->fieldOfView = 60;
    world->farClip = 400;
    world->setLayerVisible(kWeaponLayer, false);
    world->setLayerVisible(kScopedWeaponLayer, false);
    // Added switched off, so the world has its normal colours until something enables it.
    main->addComponent<ColorCorrection>()->setEnabled(false);
    main->addComponent<AudioListener>();

    Object* weapon = engine.createObject("Weapon Camera", main);
    auto* hands = weapon->addComponent<Camera>();
    // A mask with one bit set, 1 << 8 or 256, so this camera draws nothing but the weapon layer.
    hands->cullingMask = 1u << kWeaponLayer;
    hands->depth = 1;
    // Clearing depth alone keeps the world picture while stopping nearby walls from cutting into
    // the gun.
    hands->clearFlags = Camera::Clear::DepthOnly;
    hands->fieldOfView = 90;
    hands->nearClip = 0.01f;
    hands->farClip = 10;

    // Without a Renderer service the cameras and the sun are still built and these settings are
    // skipped.
    if (auto* r = engine.service<Renderer>()) {
        RenderSettings& s = r->settings();
        s.fogColor = {0.42f, 0.36f, 0.36f};
        s.fogStart = 15;
        s.fogEnd = 110;
        s.skyTop = {0.2f, 0.22f, 0.34f};
        s.ambientSky = {0.36f, 0.36f, 0.45f};
        s.ambientGround = {0.22f, 0.18f, 0.16f};
    }
    return main;
}

}  // namespace velkrin::content
