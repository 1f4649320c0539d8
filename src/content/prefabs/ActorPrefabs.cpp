/*
 * Registers builders for the scripted actors and props, each run when its template is
 * instantiated. The people share one path: a look is chosen, person() builds the humanoid and
 * gives it its animation states, and those that travel get a NavAgent from walker(). The
 * helicopter and the marker are put together from tinted parts under an empty root. All builders
 * share one ArtKit, and two of them also keep a running count so that successive copies differ.
 */
#include "content/prefabs/ActorPrefabs.h"

#include <memory>

#include "content/art/ActorClips.h"
#include "content/art/ArtKit.h"
#include "content/art/Dog.h"
#include "content/art/DogClips.h"
#include "content/art/Humanoid.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/nav/NavAgent.h"
#include "platform/render/Light.h"
#include "scenery/BlinkingSign.h"
#include "scenery/Spinner.h"

namespace velkrin::content {

using art::ArtKit;
using Kit = std::shared_ptr<ArtKit>;

namespace {
// The animation states depend on look.zombie, so the look has to be complete before this is
// called.
Object* person(Engine& e, ArtKit& kit, const art::HumanoidLook& look, const char* name) {
    Object* body = art::buildHumanoid(e, kit, look, name);
    art::addActorStates(*body->addComponent<Animator>(), look.zombie);
    return body;
}

// Only adds and tunes the agent; no destination is set here, so something else has to send the
// actor on its way.
void walker(Object* actor, float speed, float radius, float acceleration) {
    auto* agent = actor->addComponent<NavAgent>();
    agent->setSpeed(speed);
    agent->setRadius(radius);
    agent->setAcceleration(acceleration);
}

/// A tall dark coat, pale face: the man the zombies follow.
Object* villain(Engine& e, ArtKit& kit) {
    art::HumanoidLook look;
    look.skin = {0.78f, 0.72f, 0.68f};
    look.shirt = {0.08f, 0.08f, 0.09f};
    look.pants = {0.1f, 0.09f, 0.09f};
    look.hair = {0.05f, 0.05f, 0.05f};
    look.height = 1.06f;
    look.bulk = 1.1f;
    return person(e, kit, look, "Villain");
}

/// Each made in turn looks different, like the zombies below.
Object* survivor(Engine& e, ArtKit& kit, int variant) {
    // The variant is not wrapped here: the first survivor asks for look 4, the next for 5, and so
    // on upwards.
    Object* body = person(e, kit, art::HumanoidLook::survivor(4 + variant), "Survivor");
    walker(body, 5.5f, 0.35f, 8);
    return body;
}

Object* eatingDog(Engine& e, ArtKit& kit) {
    Object* dog = art::buildDog(e, kit, {0.3f, 0.22f, 0.15f}, "EatingDog");
    auto* animator = dog->addComponent<Animator>();
    art::addDogStates(*animator);
    // Set after the states are added, and it must name one of them; the dog then starts out
    // feeding instead of standing.
    animator->defaultState = "eat";
    walker(dog, 9, 0.3f, 30);  // a lunge, not a trot
    return dog;
}

/// Each made in turn looks different: alike people side by side look wrong.
Object* introZombie(Engine& e, ArtKit& kit, int variant) {
    // Wraps after eight looks, so the ninth zombie made looks like the first.
    return person(e, kit, art::HumanoidLook::zombieLook(variant % 8), "IntroZombie");
}

// Makes a hub with two crossed blades that lie in the plane the axis is normal to. An axis with a
// y part gives flat blades along X and Z; any other is treated as X, with blades along Y and Z.
// The blades are children of the hub, so spinning the hub carries both.
Object* rotor(Engine& e, ArtKit& kit, Object* parent, const char* name, const Vec3& at,
              const Vec3& axis, float length, float degreesPerSecond) {
    Object* hub = e.createObject(name, parent);
    hub->transform().setLocalPosition(at);
    Vec3 blade = axis.y != 0 ? Vec3(length, 0.04f, 0.25f) : Vec3(0.06f, length, 0.15f);
    Vec3 crossed = axis.y != 0 ? Vec3(0.25f, 0.04f, length) : Vec3(0.06f, 0.15f, length);
    for (const Vec3& size : {blade, crossed})
        art::addPart(e, hub, "Blade", kit.mesh("box"), kit.material("metal"), Vec3(0), size,
                     {0.12f, 0.12f, 0.12f});
    auto* spin = hub->addComponent<Spinner>();
    spin->axis = axis;
    spin->degreesPerSecond = degreesPerSecond;
    spin->realTime = true;  // it turns on behind the frozen result panel
    return hub;
}

/// A rescue helicopter, facing +Z, with turning rotors, a searchlight and a blinking beacon.
Object* rescueHelicopter(Engine& e, ArtKit& kit) {
    Object* root = e.createObject("RescueHelicopter");
    const Color paint{0.85f, 0.82f, 0.2f}, dark{0.15f, 0.15f, 0.16f};
    auto metal = kit.material("metal");
    art::addPart(e, root, "Fuselage", kit.mesh("rounded"), metal, {0, 0, 0}, {2.2f, 2.0f, 4.6f},
                 paint);
    art::addPart(e, root, "Canopy", kit.mesh("rounded"), kit.material("glass"), {0, 0.2f, 1.9f},
                 {1.9f, 1.4f, 1.4f});
    art::addPart(e, root, "TailBoom", kit.mesh("box"), metal, {0, 0.4f, -4.2f}, {0.5f, 0.5f, 4.6f},
                 paint);
    art::addPart(e, root, "TailFin", kit.mesh("box"), metal, {0, 1.1f, -6.3f}, {0.15f, 1.6f, 0.9f},
                 paint);
    // The cylinder's long side is its Y, so a quarter turn about X lays the 4.2 length along the
    // fuselage.
    for (float side : {-0.9f, 0.9f})
        art::addPart(e, root, "Skid", kit.mesh("cylinder"), metal, {side, -1.35f, 0},
                     {0.12f, 4.2f, 0.12f}, dark, {90, 0, 0});
    // 900 degrees a second is 2.5 turns a second; the smaller tail rotor turns faster, at about
    // 4.4.
    rotor(e, kit, root, "MainRotor", {0, 1.2f, 0}, {0, 1, 0}, 10, 900);
    rotor(e, kit, root, "TailRotor", {0.3f, 1.1f, -6.3f}, {1, 0, 0}, 1.6f, 1600);
    Object* beacon = art::addPart(e, root, "Beacon", kit.mesh("sphere"), kit.material("lamp"),
                                  {0, 1.05f, -1.5f}, {0.25f, 0.25f, 0.25f}, {1, 0.15f, 0.1f});
    beacon->addComponent<BlinkingSign>()->period = 0.8f;
    Object* search = e.createObject("Searchlight", root);
    search->transform().setLocalPosition({0, -1.1f, 1.6f});
    search->transform().setLocalEulerAngles({70, 0, 0});
    auto* light = search->addComponent<Light>();
    light->type = Light::Type::Spot;
    light->spotAngle = 40;
    light->range = 30;
    light->intensity = 3;
    light->color = {1, 0.96f, 0.85f};
    return root;
}

/// A glowing arrow pointing down at what is to be done.
Object* objectiveMarker(Engine& e, ArtKit& kit) {
    Object* marker = e.createObject("ObjectiveMarker");
    const Color glow{1.0f, 0.75f, 0.2f};
    // The half turn about X makes the cone point down; the shaft above it needs none.
    art::addPart(e, marker, "Head", kit.mesh("cone"), kit.material("lamp"), {0, 0.5f, 0},
                 {0.9f, 1.0f, 0.9f}, glow, {180, 0, 0});
    art::addPart(e, marker, "Shaft", kit.mesh("cylinder"), kit.material("lamp"), {0, 1.5f, 0},
                 {0.35f, 1.2f, 0.35f}, glow);
    return marker;
}
}  // namespace

void registerActorPrefabs(Engine& engine) {
    // Captured by value in each builder, so the kit lives as long as the templates do, well after
    // this function has returned.
    Kit kit = std::make_shared<ArtKit>();
    Templates& templates = engine.templates();
    templates.add("Villain", [kit](Engine& e) { return villain(e, *kit); });
    // The count sits behind a shared pointer because the builder outlives this call and may be
    // copied: all copies then advance the same number. The post-increment hands out 0 first.
    // Survivors and zombies count separately, so making one kind does not shift the looks of the
    // other.
    auto survivors = std::make_shared<int>(0);
    templates.add("Survivor",
                  [kit, survivors](Engine& e) { return survivor(e, *kit, (*survivors)++); });
    templates.add("EatingDog", [kit](Engine& e) { return eatingDog(e, *kit); });
    auto zombies = std::make_shared<int>(0);
    templates.add("IntroZombie",
                  [kit, zombies](Engine& e) { return introZombie(e, *kit, (*zombies)++); });
    templates.add("RescueHelicopter", [kit](Engine& e) { return rescueHelicopter(e, *kit); });
    templates.add("ObjectiveMarker", [kit](Engine& e) { return objectiveMarker(e, *kit); });
}

}  // namespace velkrin::content
