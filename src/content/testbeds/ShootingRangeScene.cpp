/*
 * Builds the range in four steps on one engine: the yard, the registry object, the viewer and then
 * the line of figures. The viewer's camera also carries the director that does the shooting, so
 * its shots start from the same point the scene is watched from. The steps share no state but the
 * engine and the eye position, and z grows from the camera towards the targets and the back wall.
 */
#include "content/testbeds/ShootingRangeScene.h"

#include "content/art/ArtKit.h"
#include "content/prefabs/EnemyPrefabs.h"
#include "content/testbeds/ShootingRangeDirector.h"
#include "enemies/NPCRegistry.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/minimap/Minimap.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "player/FPSPlayer.h"
#include "state/GameLayers.h"

namespace velkrin::content {
namespace {

// The camera sits here and the player object 1.7 lower, which puts the player's origin on the
// ground at {0, 0, -3}. Change the height here and the 1.7 in buildViewer together.
constexpr Vec3 kEye{0, 1.7f, -3};

void buildYard(Engine& e, art::ArtKit& kit) {
    Object* level = e.createObject("Level");
    // The slab is 1 thick and centred at -0.5, so its top face is at height 0, where the figures
    // are placed.
    Object* ground = art::addPart(e, level, "Ground", kit.mesh("box"), kit.material("ground"),
                                  {0, -0.5f, 0}, {40, 1, 40});
    ground->addComponent<BoxCollider>();
    Object* wall = art::addPart(e, level, "Backstop", kit.mesh("box"), kit.material("brick"),
                                {0, 1.5f, 14}, {16, 3, 0.4f}, {0.85f, 0.75f, 0.7f});
    wall->addComponent<BoxCollider>();
}

void buildViewer(Engine& e) {
    Object* sun = e.createObject("Sun");
    sun->transform().setEulerAngles({45, -30, 0});
    auto* light = sun->addComponent<Light>();
    light->type = Light::Type::Directional;
    light->intensity = 1.1f;
    light->shadows = true;

    Object* player = e.createObject("FPS Player");
    player->setTag("ME");
    player->setLayer(layers::kPlayer);
    player->transform().setPosition(kEye - Vec3(0, 1.7f, 0));
    player->addComponent<FPSPlayer>();
    auto* capsule = player->addComponent<CapsuleCollider>();
    // A height of 2 around a centre at 1 makes the capsule reach from the player's origin up to 2.
    capsule->setHeight(2);
    capsule->setCenter({0, 1, 0});

    Object* camera = e.createObject("Main Camera");
    camera->setTag("MainCamera");
    camera->transform().setPosition(kEye);
    camera->transform().lookAt({0, 0.9f, 5});
    camera->addComponent<Camera>();
    camera->addComponent<AudioListener>();
    camera->addComponent<ShootingRangeDirector>();
    auto* map = camera->addComponent<Minimap>();
    map->center = player;
    map->range = 20;
}

// The two rows stand at different depths and have their own spacing: enemies at z = 3 start at x =
// -2.2, 0, 2.2, and zombies at z = 7 start at -3.9, -1.3, 1.3. The half turn makes them look back
// towards the camera at z = -3.
void lineUp(Engine& e) {
    const Quat facingCamera = math::fromEuler({0, 180, 0});
    for (size_t i = 0; i < kEnemyTemplates.size(); ++i)
        e.instantiate(kEnemyTemplates[i], {-2.2f + 2.2f * float(i), 0, 3}, facingCamera);
    for (size_t i = 0; i < kZombieTemplates.size(); ++i)
        e.instantiate(kZombieTemplates[i], {-3.9f + 2.6f * float(i), 0, 7}, facingCamera);
}

}  // namespace

void buildShootingRangeScene(SceneBuild& build) {
    Engine& e = build.engine();
    art::ArtKit kit;
    buildYard(e, kit);
    e.createObject("NPC Manager")->addComponent<NPCRegistry>();
    buildViewer(e);
    lineUp(e);
}

}  // namespace velkrin::content
