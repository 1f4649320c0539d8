/*
 * Builds a level of plain boxes for walking, crouching, climbing, swimming and riding, then puts a
 * controllable player in it. Two helpers make the obstacles: one gives a visible box with a solid
 * collider, the other an unseen trigger volume that carries a ladder, climb or water component.
 * Several obstacles pair the two at matching coordinates, so a solid and its trigger have to be
 * moved together. The player comes after the yard and is put together in steps that depend on each
 * other.
 */
#include "content/testbeds/MovementCourseScene.h"

#include "content/art/ArtKit.h"
#include "content/data/GunCatalog.h"
#include "content/mission/MovementRig.h"
#include "content/prefabs/weapons/GameHitTargets.h"
#include "content/prefabs/weapons/WeaponRig.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/input/InputService.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Light.h"
#include "player/SmoothMouseLook.h"
#include "scenery/EdgeClimbTrigger.h"
#include "scenery/EdgeClimbTriggerActivate.h"
#include "scenery/Ladder.h"
#include "scenery/MovingPlatform.h"
#include "scenery/WaterZone.h"
#include "state/GameLayers.h"

namespace velkrin::content {

namespace {

// Index into the rig's weapons, as drawWeapon() takes it.
constexpr int kRifle = 2;

// The collider gets no size of its own: it is a unit box that the part's scale stretches to
// `size`. The tag is given apart from the material, so the brick wall can be tagged Stone.
Object* solid(Engine& e, art::ArtKit& kit, Object* parent, const char* name, const char* material,
              const Vec3& at, const Vec3& size, const char* tag, const Vec3& rotation = Vec3(0)) {
    Object* o = art::addPart(e, parent, name, kit.mesh("box"), kit.material(material), at, size,
                             Color::white(), rotation);
    o->setTag(tag);
    o->addComponent<BoxCollider>();
    return o;
}

// Sized through the collider, not by scaling the object, which keeps its own scale at one.
Object* volume(Engine& e, Object* parent, const char* name, const Vec3& at, const Vec3& size) {
    Object* o = e.createObject(name, parent);
    o->transform().setPosition(at);
    auto* box = o->addComponent<BoxCollider>();
    box->setSize(size);
    box->setTrigger(true);
    return o;
}

void buildYard(Engine& e, art::ArtKit& kit) {
    Object* yard = e.createObject("Course");
    // The ground leaves a hole for the pool (x 6..12, z 26..34).
    solid(e, kit, yard, "Ground", "ground", {0, -0.05f, 8}, {40, 0.1f, 36}, "Dirt");
    // These three slabs close the yard round the pool: x -20..6 and 12..20 beside it, then z
    // 34..40 behind it. Centred at -0.05 and 0.1 thick, they put the walking surface at y 0.
    solid(e, kit, yard, "Ground", "ground", {-7, -0.05f, 33}, {26, 0.1f, 14}, "Dirt");
    solid(e, kit, yard, "Ground", "ground", {16, -0.05f, 33}, {8, 0.1f, 14}, "Dirt");
    solid(e, kit, yard, "Ground", "ground", {9, -0.05f, 37}, {6, 0.1f, 6}, "Dirt");
    for (float x : {-4.0f, 3.0f, 6.0f})
        solid(e, kit, yard, "Crate", "wood", {x, 0.5f, 6}, Vec3(1), "Wood");
    solid(e, kit, yard, "Curb", "concrete", {-8, 0.075f, 10}, {6, 0.15f, 4}, "Stone");
    // The centre at 1.55 less half of 0.3 leaves 1.4 m of headroom, which is also the posts'
    // height.
    solid(e, kit, yard, "Beam", "metal", {0, 1.55f, 12}, {4, 0.3f, 1}, "Metal");
    solid(e, kit, yard, "PostL", "metal", {-2.1f, 0.7f, 12}, {0.2f, 1.4f, 0.2f}, "Metal");
    solid(e, kit, yard, "PostR", "metal", {2.1f, 0.7f, 12}, {0.2f, 1.4f, 0.2f}, "Metal");
    // Centred at ground level, so half of the 8 m slope is buried and the other half rises to
    // about 3 m.
    solid(e, kit, yard, "SteepRamp", "concrete", {9, 0, 14}, {3, 0.2f, 8}, "Stone", {-50, 0, 0});

    // A wall with a ladder, and a ledge with an edge to climb.
    solid(e, kit, yard, "Wall", "brick", {-8, 3, 22}, {6, 6, 0.4f}, "Stone");
    solid(e, kit, yard, "Rungs", "wood", {-8, 3, 21.75f}, {0.8f, 6, 0.1f}, "Wood");
    // Ends at z 21.7, where the rungs begin, and reaches y 6.4, so a climber is still inside it
    // 0.4 m above the wall's top.
    volume(e, yard, "Ladder", {-8, 3.2f, 21.3f}, {1.2f, 6.4f, 0.8f})->addComponent<Ladder>();
    solid(e, kit, yard, "Ledge", "concrete", {0, 0.6f, 24}, {4, 1.2f, 4}, "Stone");
    // Touches the ledge's front face at z 22 and reaches 1 m above its top at 1.2.
    Object* edge = volume(e, yard, "Edge", {0, 1.1f, 21.6f}, {3.6f, 2.2f, 0.8f});
    edge->addComponent<EdgeClimbTrigger>();
    // Lies on the approach, before the edge. It refers to the edge's collider, so the edge has to
    // exist first.
    volume(e, yard, "EdgeRearm", {0, 1, 18}, {4, 2, 1})
        ->addComponent<EdgeClimbTriggerActivate>()
        ->triggerToActivate = edge->getComponent<BoxCollider>();

    // A pool 3 m deep, its floor below the yard.
    solid(e, kit, yard, "PoolFloor", "concrete", {9, -3.05f, 30}, {6, 0.1f, 8}, "Stone");
    // Each centre lies half a wall's thickness outside the hole, so the inner faces meet x 6 and
    // 12.
    for (float side : {-3.1f, 3.1f})
        solid(e, kit, yard, "PoolSide", "concrete", {9 + side, -1.5f, 30}, {0.2f, 3, 8}, "Stone");
    // The 6.4 width covers the pool and both side walls, which closes the corners.
    for (float end : {-4.1f, 4.1f})
        solid(e, kit, yard, "PoolEnd", "concrete", {9, -1.5f, 30 + end}, {6.4f, 3, 0.2f}, "Stone");
    Object* water = volume(e, yard, "Water", {9, -1.5f, 30}, {6, 3, 8});
    water->setLayer(layers::kWater);
    water->setTag("Water");
    water->addComponent<WaterZone>();
    art::addPart(e, water, "Surface", kit.mesh("box"), kit.material("glass"), {9, -0.02f, 30},
                 {6, 0.02f, 8}, {0.3f, 0.5f, 0.8f});

    // A platform that shuttles across the yard.
    Object* deck = solid(e, kit, yard, "Platform", "metal", {-12, 0.2f, 30}, {3, 0.4f, 3}, "Metal");
    // Kinematic, so gravity and contacts don't move the deck and its path is left to
    // MovingPlatform. The first waypoint is the spot where it is built.
    deck->addComponent<Rigidbody>()->setKinematic(true);
    auto* platform = deck->addComponent<MovingPlatform>();
    platform->waypoints = {{-12, 0.2f, 30}, {-3, 0.2f, 30}};

    Object* sun = e.createObject("Sun");
    sun->transform().setEulerAngles({50, -30, 0});
    auto* light = sun->addComponent<Light>();
    light->type = Light::Type::Directional;
    light->intensity = 1.1f;
    light->color = {1, 0.95f, 0.88f};
}

}  // namespace

void buildMovementCourseScene(SceneBuild& build) {
    Engine& e = build.engine();
    art::ArtKit kit;
    buildYard(e, kit);
    Object* player = createPlayerObject(e);
    // The rig is built onto the player, movement takes both, and drawWeapon() picks from the
    // finished rig, so these calls keep their order.
    WeaponRig rig = buildWeaponRig(e, *player, gunCatalog(), makeGameHitTargets());
    addPlayerMovement(*player, rig);
    drawWeapon(rig, kRifle);
    if (auto* look = rig.camera->getComponent<SmoothMouseLook>()) look->setrotation(0);
    e.service<InputService>()->setPointerReleased(false);
}

}  // namespace velkrin::content
