/*
 * Puts one builder function for each threat into the engine's templates, under the name it is
 * later created by. A builder makes the visible model first, then adds the animator, colliders,
 * agents and sounds, and last hands pointers to them to the behaviour component that drives them.
 * Order matters inside the builders: some values are copied from one component to another, and
 * layers are set recursively once the children exist. The builders that draw with art share a
 * single ArtKit, which the registered functions keep alive between them.
 */
#include "content/prefabs/ThreatPrefabs.h"

#include <memory>
#include <string>

#include "content/art/ArtKit.h"
#include "content/art/FireEffects.h"
#include "content/art/Humanoid.h"
#include "content/art/HumanoidClips.h"
#include "content/sound/SoundLibrary.h"
#include "enemies/AttackonCamera.h"
#include "enemies/CarMovement.h"
#include "enemies/Hostage.h"
#include "enemies/Suicide.h"
#include "enemies/ZombieController.h"
#include "enemies/ZombieInstantiate.h"
#include "enemies/snowman.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavObstacle.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Light.h"
#include "scenery/ExplosiveObject.h"
#include "state/GameLayers.h"

namespace velkrin::content {
namespace {

using art::addPart;
using art::ArtKit;
namespace bones = art::bones;
using Kit = std::shared_ptr<ArtKit>;

constexpr Color kVestCloth{0.22f, 0.24f, 0.16f};
constexpr Color kCharge{0.72f, 0.2f, 0.12f};
constexpr Color kWire{0.9f, 0.8f, 0.15f};
// Used both for the lamp's surface and for the light it casts, so the two stay the same colour.
constexpr Color kWarningRed{1.0f, 0.08f, 0.05f};
constexpr Color kSnow{0.95f, 0.97f, 1.0f};

// Each call adds a further AudioSource, so one object can carry several, as the car does. The
// caller must keep the returned pointer to tell them apart. Nothing sounds on creation, because
// playOnAwake is off; the owning behaviour has to start it.
AudioSource* addSound(Object* o, const char* clip, bool loop = false, float reach = 30) {
    auto* s = o->addComponent<AudioSource>();
    s->clip = SoundLibrary::shared().get(clip);
    s->loop = loop;
    s->playOnAwake = false;
    s->spatialBlend = 1;
    s->maxDistance = reach;
    return s;
}

// Only speed and radius vary between callers. The height is 1.8 for everyone, the car included.
NavAgent* addAgent(Object* o, float speed, float radius) {
    auto* agent = o->addComponent<NavAgent>();
    agent->setSpeed(speed);
    agent->setRadius(radius);
    agent->setHeight(1.8f);
    return agent;
}

void addBodyCapsule(Object* o, float radius = 0.3f, float height = 1.8f) {
    auto* capsule = o->addComponent<CapsuleCollider>();
    capsule->setRadius(radius);
    capsule->setHeight(height);
    capsule->setCenter({0, height / 2, 0});
}

// The torso is looked up by path as a child of the pelvis, so the body passed in must be the
// object that directly holds the pelvis, as buildHumanoid's result does.
Object* torsoOf(Object* body) {
    return body->find(std::string(bones::kPelvis) + "/" + bones::kTorso);
}

/// A clip that holds one pose: the bones' Euler angles and the pelvis' height.
std::shared_ptr<AnimationClip> pose(const char* name,
                                    std::initializer_list<std::pair<const char*, Vec3>> turns,
                                    float pelvisHeight = 0.95f) {
    auto clip = std::make_shared<AnimationClip>(name, 1, true);
    // The same values are keyed at both ends of the one-second clip, so every moment between them
    // gives the same pose and the loop has no visible seam. Bones left out of the list get no key
    // here, but the pelvis position is always keyed.
    for (float t : {0.0f, 1.0f}) {
        for (const auto& [bone, euler] : turns) clip->rotate(bone, t, euler);
        clip->move(bones::kPelvis, t, {0, pelvisHeight, 0});
    }
    return clip;
}

// In each pair the animator's state name comes first and the clip name second; they may differ, as
// "Death" and "death_1" do. This adds a new Animator, so call it once per body and add further
// states through the returned pointer.
Animator* addClips(Object* body, bool zombie,
                   std::initializer_list<std::pair<const char*, const char*>> states) {
    auto* animator = body->addComponent<Animator>();
    for (auto [state, clip] : states) animator->addState(state, art::makeHumanoidClip(clip, zombie));
    return animator;
}

// ---- the bomber -----------------------------------------------------------------------

/// A vest of charges strapped round the chest, wired up, with the red light on the front.
Object* strapVest(Engine& e, ArtKit& kit, Object* torso) {
    // Returns the lamp object, which the bomber needs for its blinking. All parts hang from the
    // torso, so the vest leans with it when the body is animated.
    auto cloth = kit.material("cloth");
    auto plain = kit.material("plain");
    addPart(e, torso, "Vest", kit.mesh("box"), cloth, {0, 0.3f, 0}, {0.46f, 0.4f, 0.3f},
            kVestCloth);
    for (int i = 0; i < 4; ++i) {
        // The four charges land at x = -0.16, -0.053, 0.054 and 0.161, which is close to even
        // about the middle of the chest. Each step places one in front and one behind.
        float x = -0.16f + 0.107f * float(i);
        addPart(e, torso, "Charge", kit.mesh("cylinder"), plain, {x, 0.3f, 0.17f},
                {0.08f, 0.3f, 0.08f}, kCharge);
        addPart(e, torso, "Charge", kit.mesh("cylinder"), plain, {x, 0.3f, -0.17f},
                {0.08f, 0.3f, 0.08f}, kCharge);
    }
    addPart(e, torso, "Wire", kit.mesh("box"), plain, {0, 0.4f, 0.215f}, {0.42f, 0.015f, 0.01f},
            kWire);
    addPart(e, torso, "Detonator", kit.mesh("box"), kit.material("metal"), {0, 0.2f, 0.215f},
            {0.12f, 0.08f, 0.04f}, {0.15f, 0.15f, 0.16f});
    // The lamp sits at z 0.245, further forward than the wire at 0.215 and the charges at 0.17, so
    // neither covers it.
    Object* light = addPart(e, torso, "BlinkLight", kit.mesh("sphere"), kit.material("lamp"),
                            {0, 0.27f, 0.245f}, Vec3(0.06f), kWarningRed);
    // The light is a component of the lamp part itself, so the one returned object stands for both
    // the bulb and its glow.
    auto* glow = light->addComponent<Light>();
    glow->color = kWarningRed;
    glow->intensity = 2.5f;
    glow->range = 4;
    return light;
}

Object* buildBomber(Engine& e, ArtKit& kit) {
    art::HumanoidLook look = art::HumanoidLook::zombieLook(3);
    Object* root = art::buildHumanoid(e, kit, look, kSuicideBomber);
    auto* animator = addClips(root, true, {{"Idle", "idle"}, {"Walk", "walk"}, {"Run", "run"}});
    animator->defaultState = "Idle";
    // Hurry goes on layer 1, above the walking clips on layer 0. The torso bends 24 degrees
    // forward and the head turns back 18, leaving the face only 6 degrees down.
    animator->addState("Hurry", pose("hurry", {{bones::kTorso, {24, 0, 0}},
                                               {bones::kHead, {-18, 0, 0}}}), 1);
    // The pose is already playing but has no weight, so it does not show. Raising the weight of
    // layer 1 is enough to bring in the lean.
    animator->setLayerWeight(1, 0);
    animator->play("Hurry", 1);
    addBodyCapsule(root);
    auto* bomber = root->addComponent<Suicide>();
    bomber->anim = animator;
    bomber->nav = addAgent(root, 2.0f, 0.35f);
    bomber->blinkLight = strapVest(e, kit, torsoOf(root));
    bomber->beep = addSound(root, "bomber.beep");

    // The blast takes its radius and damage from the bomber, so the Suicide component must exist
    // first. They are copied once; changing the bomber's values later does not alter the blast.
    auto* blast = root->addComponent<ExplosiveObject>();
    blast->blastMask = blast->obstructionMask = layers::kBlastMask;
    blast->radius = bomber->blastRadius;
    blast->explosionDamage = bomber->blastDamage;
    // One hit point and no delay mean that any damage of 1 or more sets it off at once.
    blast->hitPoints = 1;
    blast->damageDelay = 0;
    blast->aSource = addSound(root, "explosion.barrel", false, 60);
    // The bomber sets off its charge only through this callback. The Ref is tested before use, so
    // the call does nothing when it is empty. The damage is read at the time of the call and
    // equals whatever hit points are left.
    Ref<ExplosiveObject> charge = blast;
    bomber->exp_obj = [charge] {
        if (charge) charge->ApplyDamage(charge->hitPoints);
    };
    // Done last so that the bones, the vest and the lamp all take the layer. Parts added after
    // this would keep their own.
    root->setLayerRecursively(layers::kSuicide);
    return root;
}

// ---- the hostage ----------------------------------------------------------------------

Object* buildHostage(Engine& e, ArtKit& kit) {
    // Here the humanoid is itself the root, so the animator, capsule, agent and behaviour all
    // share one object.
    Object* root = art::buildHumanoid(e, kit, art::HumanoidLook::survivor(2), kHostage);
    auto* animator = addClips(root, false, {{"Run", "run"}, {"Idle", "idle"}, {"Death", "death_1"}});
    // Kneeling, hands clasped on the head.
    animator->addState("Captive",
                       pose("captive", {{bones::kLowerLegL, {95, 0, 0}},
                                        {bones::kLowerLegR, {95, 0, 0}},
                                        {bones::kFootL, {-10, 0, 0}},
                                        {bones::kFootR, {-10, 0, 0}},
                                        {bones::kTorso, {6, 0, 0}},
                                        {bones::kHead, {12, 0, 0}},
                                        {bones::kUpperArmL, {-150, 0, -35}},
                                        {bones::kUpperArmR, {-150, 0, 35}},
                                        {bones::kLowerArmL, {-95, 0, 0}},
                                        {bones::kLowerArmR, {-95, 0, 0}}},
                            0.52f));
    // The hostage starts on its knees, with the pelvis at 0.52 instead of the standing 0.95. The
    // other states wait until they are asked for.
    animator->defaultState = "Captive";
    // The capsule is 1.2 high to suit the kneeling figure.
    addBodyCapsule(root, 0.3f, 1.2f);
    auto* hostage = root->addComponent<Hostage>();
    hostage->anim = animator;
    hostage->agent = addAgent(root, 3.2f, 0.3f);
    root->setLayerRecursively(layers::kHostage);
    return root;
}

// ---- the screamer ---------------------------------------------------------------------

Object* buildScreamer(Engine& e, ArtKit& kit) {
    // The root is an empty object that carries the agent, the behaviour and the sound, while the
    // model and its animator sit on a child. Moving the root carries the model along, and the
    // behaviour reaches the model through its Zombie pointer.
    Object* root = e.createObject(kScreamer);
    art::HumanoidLook look = art::HumanoidLook::zombieLook(7);
    // The look is adjusted before the body is built from it.
    look.skin = {0.7f, 0.72f, 0.66f};
    look.height = 1.06f;
    Object* body = art::buildHumanoid(e, kit, look, "Zombie", root);
    auto* animator = addClips(body, true, {{"Zombie Idle", "idle"}, {"Scream", "scream"}});
    animator->defaultState = "Zombie Idle";
    auto* screamer = root->addComponent<AttackonCamera>();
    screamer->Zombie = body;
    screamer->agr = addAgent(root, 6.0f, 0.35f);
    screamer->sound_scream = addSound(root, "screamer.shriek", false, 40);
    return root;
}

// ---- the snowman ----------------------------------------------------------------------

Object* buildSnowman(Engine& e, ArtKit& kit) {
    Object* root = e.createObject(kSnowman);
    auto plain = kit.material("plain");
    auto sphere = kit.mesh("sphere");
    addPart(e, root, "Drift", sphere, plain, {0, 0, 0}, {1.8f, 0.5f, 1.8f}, kSnow);
    // Both clips below move this object by its name, so the name and the clips must change
    // together. The drift is left out of it and stays on the ground when the snowman rises.
    Object* body = e.createObject("Body", root);
    addPart(e, body, "Base", sphere, plain, {0, 0.45f, 0}, Vec3(0.95f), kSnow);
    addPart(e, body, "Belly", sphere, plain, {0, 1.1f, 0}, Vec3(0.7f), kSnow);
    addPart(e, body, "Head", sphere, plain, {0, 1.62f, 0}, Vec3(0.46f), kSnow);
    for (float x : {-0.09f, 0.09f})
        addPart(e, body, "Eye", sphere, plain, {x, 1.7f, 0.2f}, Vec3(0.06f), {0.05f, 0.05f, 0.05f});
    addPart(e, body, "Nose", kit.mesh("cone"), plain, {0, 1.62f, 0.3f}, {0.07f, 0.22f, 0.07f},
            {0.95f, 0.45f, 0.08f}, {90, 0, 0});
    // The sign mirrors both place and tilt: 1 gives x 0.55 turned by -55 degrees, and -1 gives x
    // -0.55 turned by 55.
    for (float s : {-1.0f, 1.0f})
        addPart(e, body, "Arm", kit.mesh("cylinder"), kit.material("wood"), {0.55f * s, 1.25f, 0},
                {0.04f, 0.7f, 0.04f}, {0.35f, 0.22f, 0.12f}, {0, 0, -55 * s});
    // Sunk in its drift while hidden; risen, it sways a little.
    auto* animator = root->addComponent<Animator>();
    // Lowering the body by 1.9 takes the centre of the head from 1.62 to -0.28, below the root's
    // origin.
    auto hidden = std::make_shared<AnimationClip>("snowman_hide", 1, true);
    for (float t : {0.0f, 1.0f}) hidden->move("Body", t, {0, -1.9f, 0});
    auto risen = std::make_shared<AnimationClip>("snowman_idle", 2, true);
    // The tilt runs from -4 to 4 and back to -4 degrees over two seconds, so the end matches the
    // start and the sway repeats without a jump.
    for (float t : {0.0f, 1.0f, 2.0f}) {
        risen->move("Body", t, {0, 0, 0});
        risen->rotate("Body", t, {0, 0, t == 1.0f ? 4.0f : -4.0f});
    }
    animator->addState("snowman_hide", hidden);
    animator->addState("idle", risen);
    animator->defaultState = "snowman_hide";
    // Both transitions test the same flag with opposite values, so changing "hidden" alone raises
    // or sinks the snowman.
    animator->addTransition({"", "idle", "hidden", false, 0.6f});
    animator->addTransition({"", "snowman_hide", "hidden", true, 0.6f});
    // The flag must agree with the default state. Were it false, the first transition would match
    // and the snowman would rise straight away.
    animator->setBool("hidden", true);
    // The box takes its size and centre from the snowman class, so the two share one set of
    // figures. The radius is doubled because a box is given its full width.
    auto* wheelTrap = root->addComponent<BoxCollider>();
    wheelTrap->setSize({2 * snowman::kTrapRadius, 1.0f, 2 * snowman::kTrapRadius});
    wheelTrap->setCenter(snowman::kTrapCentre);
    wheelTrap->setTrigger(true);
    auto* ambush = root->addComponent<snowman>();
    ambush->anim = animator;
    // Only the template's name is handed over, so no blast exists until one is created from it.
    ambush->exploderObj = kSnowmanBlast;
    return root;
}

// Creating this object is what detonates it: it takes damage equal to all its hit points while it
// is being built. The masks and the sound must therefore be set before that call.
Object* buildSnowmanBlast(Engine& e) {
    Object* o = e.createObject(kSnowmanBlast);
    auto* blast = o->addComponent<ExplosiveObject>();
    blast->blastMask = blast->obstructionMask = layers::kBlastMask;
    blast->aSource = addSound(o, "explosion.grenade", false, 60);
    blast->ApplyDamage(blast->hitPoints);  // it is made to go off
    return o;
}

// ---- the zombie car -------------------------------------------------------------------

Object* addPassenger(Engine& e, ArtKit& kit, Object* car, const char* name, const Vec3& at,
                     int variant) {
    // The seat holds the place on the car and the body hangs below it, so the pose can move the
    // pelvis without disturbing that place. The seat, not the body, is returned as the rider.
    Object* seat = e.createObject(name, car);
    seat->transform().setLocalPosition(at);
    Object* body = art::buildHumanoid(e, kit, art::HumanoidLook::zombieLook(variant), "Zombie", seat);
    auto* animator = body->addComponent<Animator>();
    // Crouched on the car, clinging with one hand and reaching out with the other.
    animator->addState("carattack",
                       pose("carattack", {{bones::kUpperLegL, {-70, 0, -10}},
                                          {bones::kUpperLegR, {-70, 0, 10}},
                                          {bones::kLowerLegL, {100, 0, 0}},
                                          {bones::kLowerLegR, {100, 0, 0}},
                                          {bones::kTorso, {30, 0, 0}},
                                          {bones::kUpperArmL, {-60, 0, -20}},
                                          {bones::kUpperArmR, {-110, 0, 15}}},
                            0.55f));
    return seat;
}

Object* buildZombieCar(Engine& e, ArtKit& kit) {
    Object* root = e.createObject(kZombieCar);
    auto metal = kit.material("metal");
    Color paint{0.42f, 0.12f, 0.1f};
    addPart(e, root, "Body", kit.mesh("rounded"), metal, {0, 0.65f, 0}, {1.8f, 0.7f, 4.2f}, paint);
    addPart(e, root, "Cabin", kit.mesh("rounded"), metal, {0, 1.25f, -0.2f}, {1.6f, 0.6f, 2.1f},
            paint);
    addPart(e, root, "Windscreen", kit.mesh("box"), kit.material("glass"), {0, 1.25f, 0.86f},
            {1.5f, 0.5f, 0.05f}, Color::white(), {-25, 0, 0});
    for (float x : {-0.6f, 0.6f})
        addPart(e, root, "Headlight", kit.mesh("box"), kit.material("lamp"), {x, 0.7f, 2.11f},
                {0.3f, 0.14f, 0.02f}, {1, 0.95f, 0.75f});
    for (float x : {-0.85f, 0.85f})
        for (float z : {-1.35f, 1.35f}) {
            // The cylinder is turned 90 degrees about z so that its axis runs across the car. Its
            // centre is at 0.35, half the wheel's 0.7, so the wheel rests on the ground.
            Object* wheel = addPart(e, root, "colSuspension", kit.mesh("cylinder"), metal,
                                    {x, 0.35f, z}, {0.7f, 0.25f, 0.7f}, {0.08f, 0.08f, 0.08f},
                                    {0, 0, 90});
            auto* contact = wheel->addComponent<SphereCollider>();
            contact->setRadius(0.5f);
            // As triggers, the wheel spheres report contact without pushing anything.
            contact->setTrigger(true);
        }
    // The first rider sits on the cabin roof: 1.25 plus half of 0.6 is 1.55. The second is on the
    // bonnet: 0.65 plus half of 0.7 is 1.0. Their order here is their order in the car's Zombie
    // list.
    std::vector<Ref<Object>> riders{addPassenger(e, kit, root, "Passenger1", {0, 1.55f, -0.5f}, 2),
                                    addPassenger(e, kit, root, "Passenger2", {0, 1.0f, 1.6f}, 5)};
    Object* fire = e.createObject("Fire", root);
    fire->transform().setLocalPosition({0, 1.0f, 1.2f});
    art::addFlames(*fire, kit, 1.3f);
    art::addSmoke(*fire, kit, 1.3f);
    auto* glow = fire->addComponent<Light>();
    glow->color = {1.0f, 0.55f, 0.22f};
    glow->intensity = 1.6f;
    glow->range = 10;
    // The flames, smoke and glow are built in full and then switched off together, so the car
    // starts unburnt and one call can light it all.
    fire->setActive(false);

    auto* car = root->addComponent<CarMovement>();
    car->agr = addAgent(root, 11.0f, 1.0f);
    car->agr->setAcceleration(14);
    car->Fire = fire;
    car->Zombie = riders;
    // The engine and the groan loop once started, while the crash plays through once. The crash
    // also carries furthest, at 70 against 50 and 25.
    car->sound_engine = addSound(root, "car.engine", true, 50);
    car->sound_CarCrash = addSound(root, "car.crash", false, 70);
    car->sound_Monster = addSound(root, "zombie.groan.2", true, 25);
    // The root has both an agent and an obstacle. The obstacle starts disabled, so at first only
    // the agent is in force.
    root->addComponent<NavObstacle>()->setEnabled(false);
    return root;
}

// ---- the decorative zombie and the spawner ------------------------------------------

Object* buildDecorZombie(Engine& e, ArtKit& kit) {
    // This one is given no capsule, agent or sound here, just a model, four states and the
    // controller that plays them.
    Object* root = art::buildHumanoid(e, kit, art::HumanoidLook::zombieLook(8), kDecorZombie);
    auto* animator = addClips(root, true,
                              {{"idle", "idle"}, {"scream", "scream"}, {"attack", "attack"},
                               {"walk", "walk"}});
    animator->defaultState = "idle";
    root->addComponent<ZombieController>()->anim = animator;
    return root;
}

Object* buildSpawnerPoints(Engine& e) {
    Object* o = e.createObject(kZombieSpawnerPoints);
    o->addComponent<ZombieInstantiate>();
    return o;
}

}  // namespace

// The kit is captured by value as a shared pointer, so it outlives this function for as long as a
// registered builder holds it. The snowman's blast and the spawner draw nothing and capture no
// kit.
void registerThreatPrefabs(Engine& engine) {
    Kit kit = std::make_shared<ArtKit>();
    Templates& t = engine.templates();
    t.add(kSuicideBomber, [kit](Engine& e) { return buildBomber(e, *kit); });
    t.add(kHostage, [kit](Engine& e) { return buildHostage(e, *kit); });
    t.add(kScreamer, [kit](Engine& e) { return buildScreamer(e, *kit); });
    t.add(kSnowman, [kit](Engine& e) { return buildSnowman(e, *kit); });
    t.add(kSnowmanBlast, [](Engine& e) { return buildSnowmanBlast(e); });
    t.add(kZombieCar, [kit](Engine& e) { return buildZombieCar(e, *kit); });
    t.add(kDecorZombie, [kit](Engine& e) { return buildDecorZombie(e, *kit); });
    t.add(kZombieSpawnerPoints, [](Engine& e) { return buildSpawnerPoints(e); });
}

}  // namespace velkrin::content
