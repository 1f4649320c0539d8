/*
 * Builds the range and its dummies, then a player with the weapon rig and a shooter component that
 * receives the finished rig. Dummies take damage through an extra hit test added to the game's own
 * set, and that test is tied to the layer the dummies are put on. The player must exist before the
 * rig, and the rig before the movement and the shooter that use it.
 */
#include "content/testbeds/WeaponRangeScene.h"

#include "content/art/ArtKit.h"
#include "content/data/GunCatalog.h"
#include "content/mission/MovementRig.h"
#include "content/prefabs/weapons/GameHitTargets.h"
#include "content/prefabs/weapons/WeaponRig.h"
#include "content/testbeds/RangeShooter.h"
#include "content/testbeds/RangeTarget.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/input/InputService.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Light.h"
#include "player/WeaponHitTargets.h"
#include "state/GameLayers.h"

namespace velkrin::content {

namespace {

using art::addPart;

// Gives a wall or prop its look, its collider and a tag naming its surface. The collider goes on
// the same object as the tag, so whatever a ray hits carries the surface name itself.
Object* solid(Engine& e, art::ArtKit& kit, Object* parent, const char* name, const char* material,
              const Vec3& at, const Vec3& size, const char* tag,
              const Color& tint = Color::white()) {
    Object* o = addPart(e, parent, name, kit.mesh("box"), kit.material(material), at, size, tint);
    o->setTag(tag);
    o->addComponent<BoxCollider>();
    return o;
}

void buildRange(Engine& e, art::ArtKit& kit) {
    Object* range = e.createObject("Range");
    // Centred half its thickness below zero, so the top face is at height 0, where the dummies and
    // the player stand.
    solid(e, kit, range, "Ground", "ground", {0, -0.05f, 10}, {30, 0.1f, 40}, "Dirt");
    solid(e, kit, range, "BackWall", "concrete", {0, 2, 18}, {24, 4, 0.4f}, "Untagged");
    solid(e, kit, range, "LeftWall", "brick", {-8, 1.5f, 9}, {0.4f, 3, 18}, "Stone");
    solid(e, kit, range, "RightWall", "metal", {8, 1.5f, 9}, {0.4f, 3, 18}, "Metal",
          {0.55f, 0.6f, 0.62f});
    for (float x : {-5.0f, -1.5f, 2.0f, 5.5f})
        solid(e, kit, range, "Crate", "wood", {x, 0.45f, 11}, Vec3(0.9f), "Wood");
    // The back wall's near face is at 18 - 0.2 = 17.8; the pane, centred at 17.7, hangs just in
    // front of it, so a shot meets the glass first.
    solid(e, kit, range, "Window", "glass", {-3.5f, 1.6f, 17.7f}, {2.2f, 1.6f, 0.06f}, "Glass");
    Object* water = solid(e, kit, range, "Pool", "glass", {3.5f, 0.02f, 9}, {4, 0.04f, 2.5f},
                          "Water", {0.3f, 0.5f, 0.8f});
    water->setLayer(layers::kWater);

    Object* dummies = e.createObject("Targets");
    for (int i = 0; i < 20; ++i) {
        // Two rows of ten share the same x positions: i = 13 gives x = -6.5 + 3 * 1.45 = -2.15 in
        // the back row at z = 15.5.
        float x = -6.5f + static_cast<float>(i % 10) * 1.45f;
        float z = i < 10 ? 12.5f : 15.5f;
        Object* target = e.createObject("Target", dummies);
        target->transform().setPosition({x, 0, z});
        // Must be the layer that rangeHitTargets registers its test for, or hits would not reach
        // the RangeTarget.
        target->setLayer(layers::kBodyPart);
        target->setTag("Flesh");
        // One capsule, from the ground to about 1.75, covers both body and head. The two parts
        // added below are only for show, so a hit on the head does the same damage as one on the
        // body.
        auto* capsule = target->addComponent<CapsuleCollider>();
        capsule->setRadius(0.3f);
        capsule->setHeight(1.75f);
        capsule->setCenter({0, 0.88f, 0});
        target->addComponent<RangeTarget>();
        Color cloth = i % 2 ? Color{0.45f, 0.4f, 0.3f} : Color{0.3f, 0.38f, 0.45f};
        addPart(e, target, "Body", kit.mesh("capsule"), kit.material("cloth"), {0, 0.75f, 0},
                {0.5f, 0.6f, 0.35f}, cloth);
        addPart(e, target, "Head", kit.mesh("sphere"), kit.material("skin"), {0, 1.55f, 0},
                Vec3(0.3f), {0.6f, 0.7f, 0.55f});
    }

    Object* sun = e.createObject("Sun");
    sun->transform().setEulerAngles({50, -30, 0});
    auto* light = sun->addComponent<Light>();
    light->type = Light::Type::Directional;
    light->intensity = 1.1f;
    light->color = {1, 0.95f, 0.88f};
}

// Extends the game's set instead of replacing it, so the surfaces react as that set defines and
// the dummies are added on top. The test hands the weapon's damage on unchanged.
std::shared_ptr<WeaponHitTargets> rangeHitTargets() {
    auto targets = makeGameHitTargets();
    targets->addTest(layers::kBodyPart, {WeaponHitTargets::component<RangeTarget>(
                                      "practice dummy", [](RangeTarget& t, const WeaponHit& hit) {
                                          t.ApplyDamage(hit.damage);
                                          return true;
                                      })});
    return targets;
}

}  // namespace

void buildWeaponRangeScene(SceneBuild& build) {
    Engine& e = build.engine();
    art::ArtKit kit;
    buildRange(e, kit);
    Object* player = createPlayerObject(e);
    player->transform().setPosition({0, 0, 6});
    WeaponRig rig = buildWeaponRig(e, *player, gunCatalog(), rangeHitTargets());
    addPlayerMovement(*player, rig);  // the aim, the sway and the bob of a mission
    auto* shooter = player->addComponent<RangeShooter>();
    shooter->rig = rig;
    shooter->cameraRig = player->find("Camera Rig");
    // With no input device present nobody could pull the trigger, so the shooter then fires by
    // itself.
    shooter->autoFire = !e.service<InputService>()->hasDevices();
}

}  // namespace velkrin::content
