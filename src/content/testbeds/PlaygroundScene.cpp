/*
 * Sets up a physics and navigation demo that runs without a player. Fixed boxes come first, then
 * loose crates, two ragdoll bodies and six animated walkers. A director object holds references to
 * the bodies and walkers and sets them in motion when it starts, so its lists are filled here
 * during the build. Baking the navigation ground is queued as a stage of its own, because it
 * depends on the finished walls.
 */
#include "content/testbeds/PlaygroundScene.h"

#include "content/art/ArtKit.h"
#include "content/art/Humanoid.h"
#include "content/art/HumanoidClips.h"
#include "content/testbeds/PlaygroundDirector.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavigationService.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"

namespace velkrin::content {
namespace {

using art::addPart;
using art::ArtKit;

Object* solid(Engine& e, ArtKit& kit, Object* parent, const char* name, const char* material,
              const Vec3& at, const Vec3& size, const Color& tint = Color::white()) {
    Object* o = addPart(e, parent, name, kit.mesh("box"), kit.material(material), at, size, tint);
    o->addComponent<BoxCollider>();  // a unit box, scaled with the part
    return o;
}

void buildYard(Engine& e, ArtKit& kit, Object* level) {
    // One unit thick and centred at -0.5, so its top is y 0, the height at which the zombies are
    // placed.
    solid(e, kit, level, "Ground", "ground", {0, -0.5f, 0}, {40, 1, 40});
    // Spans x -7..7 between the pack's start at z -6 and the meeting point at z 10, so the
    // straight way is blocked.
    solid(e, kit, level, "Wall", "brick", {0, 1, 4}, {14, 2, 0.4f}, {0.9f, 0.8f, 0.75f});
    solid(e, kit, level, "Step", "concrete", {9, 0.15f, 4}, {3, 0.3f, 3});
}

void buildCrates(Engine& e, ArtKit& kit, Object* level) {
    // The fixed seed gives the same pile on each run. Three columns 1.1 apart and four layers 1.3
    // apart hold crates of 0.9, so the layers start with gaps and drop. Crate 7 is column 1, layer
    // 2: x -7.9, y 3.1.
    Random rng(5);
    for (int i = 0; i < 12; ++i) {
        Vec3 at(-9 + float(i % 3) * 1.1f, 0.5f + float(i / 3) * 1.3f, -2 + rng.range(-0.2f, 0.2f));
        Object* crate = solid(e, kit, level, "Crate", "wood", at, Vec3(0.9f));
        crate->transform().setLocalEulerAngles(
            {rng.range(-20.0f, 20.0f), rng.range(0.0f, 90.0f), 0});
        crate->addComponent<Rigidbody>()->setMass(8);
    }
}

Ragdoll* buildFallingZombie(Engine& e, ArtKit& kit, Object* level, int variant, const Vec3& at) {
    Object* body =
        art::buildHumanoid(e, kit, art::HumanoidLook::zombieLook(variant), "Zombie", level);
    body->transform().setPosition(at);
    body->transform().setEulerAngles({0, 180, 0});
    auto* ragdoll = body->addComponent<Ragdoll>();
    // Built here because the director's start() passes over a ragdoll with fewer than two bodies.
    ragdoll->build();
    return ragdoll;
}

NavAgent* buildWalker(Engine& e, ArtKit& kit, Object* level, int variant, const Vec3& at) {
    Object* body =
        art::buildHumanoid(e, kit, art::HumanoidLook::zombieLook(variant), "Walker", level);
    body->transform().setPosition(at);
    auto* animator = body->addComponent<Animator>();
    // The states are added first, so that play() has a "walk" to find.
    art::addHumanoidStates(*animator, true);
    animator->play("walk");
    auto* agent = body->addComponent<NavAgent>();
    agent->setSpeed(1.6f);
    agent->setRadius(0.4f);
    return agent;
}

void buildLightAndView(Engine& e) {
    Object* sun = e.createObject("Sun");
    sun->transform().setEulerAngles({50, -30, 0});
    auto* light = sun->addComponent<Light>();
    light->type = Light::Type::Directional;
    light->intensity = 1.1f;
    light->shadows = true;
    Object* camera = e.createObject("Main Camera");
    camera->setTag("MainCamera");
    camera->addComponent<Camera>();
    // Position before lookAt(), which works out the rotation from where the camera stands.
    camera->transform().setPosition({0, 11, -17});
    camera->transform().lookAt({0, 0, 2});
}

}  // namespace

void buildPlaygroundScene(SceneBuild& build) {
    Engine& e = build.engine();
    ArtKit kit;
    Object* level = e.createObject("Level");
    buildYard(e, kit, level);
    buildCrates(e, kit, level);
    auto* director = e.createObject("Director")->addComponent<PlaygroundDirector>();
    director->ragdolls.push_back(buildFallingZombie(e, kit, level, 1, {4, 0, -3}));
    director->ragdolls.push_back(buildFallingZombie(e, kit, level, 2, {6, 0, -1}));
    // Variants 3 to 8 carry on from the ragdolls' 1 and 2, and x runs from -3 to 3.
    for (int i = 0; i < 6; ++i)
        director->pack.push_back(buildWalker(e, kit, level, i + 3, {-3 + float(i) * 1.2f, 0, -6}));
    buildLightAndView(e);
    // The walls stand now: bake the ground they leave free, as a level loader would.
    build.stage([&e] {
        // Just the engine is captured: kit and level are locals, and references to them would
        // dangle in a stage that runs after this function returns.
        e.service<NavigationService>()->bakeScene();
    });
}

}  // namespace velkrin::content
