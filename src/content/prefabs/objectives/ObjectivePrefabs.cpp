/*
 * Builds the objects a level's objectives and dangers are made of: bomb, computer, mine, crate,
 * fruit stall, fire, steam vent and grinder pit. registerObjectivePrefabs stores a factory for
 * each, with one art kit between them, and the small helpers add the sounds, boxes, labels, map
 * dots and particle bursts. addObjectiveHitTargets is the other half of the work: it tells the
 * weapons which components to look for on which layer. The layers set by the builders and those
 * tests must therefore agree, or shots would pass over the object.
 */
#include "content/prefabs/objectives/ObjectivePrefabs.h"

#include <cmath>
#include <memory>

#include "content/art/ArtKit.h"
#include "content/art/FireEffects.h"
#include "content/sound/SoundLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/minimap/MinimapMarker.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh.h"
#include "player/WeaponHitTargets.h"
#include "scenery/AppleFall.h"
#include "scenery/BreakableObject.h"
#include "scenery/ComputerDestroy.h"
#include "scenery/DamageZone.h"
#include "scenery/InstantDeathCollider.h"
#include "scenery/MineExplosion.h"
#include "scenery/MineLight.h"
#include "scenery/TimeBomb.h"
#include "state/GameLayers.h"

namespace velkrin::content {

namespace {

using art::addPart;
using Kit = std::shared_ptr<art::ArtKit>;

constexpr Color kObjectiveDot{1.0f, 0.85f, 0.1f};

// `loop` also decides whether the source starts by itself: a looped sound plays from the outset, a
// one-shot waits to be played. Some callers drop the returned pointer and simply leave the source
// on the object.
AudioSource* sound(Object& o, const char* clip, float minDistance = 3, bool loop = false) {
    auto* s = o.addComponent<AudioSource>();
    s->clip = SoundLibrary::shared().get(clip);
    s->playOnAwake = loop;
    s->loop = loop;
    s->spatialBlend = 1;
    s->minDistance = minDistance;
    s->maxDistance = 40;
    return s;
}

// Size and centre are in the object's local space. The models here stand on their origin, so
// callers give a centre about half the height up.
BoxCollider* box(Object& o, const Vec3& size, const Vec3& center, bool trigger = false) {
    auto* b = o.addComponent<BoxCollider>();
    b->setSize(size);
    b->setCenter(center);
    b->setTrigger(trigger);
    return b;
}

// Each label gets a child object of its own, so it can be placed or hidden apart from its parent.
TextMesh* text(Engine& e, Object* parent, const char* name, const Vec3& at, float height,
               const Color& color, const std::string& shown) {
    Object* o = e.createObject(name, parent);
    o->transform().setLocalPosition(at);
    auto* t = o->addComponent<TextMesh>();
    t->setCharacterSize(height);
    t->setColor(color);
    t->setText(shown);
    return t;
}

// The marker sits on its own child and is returned so that the objective's behaviour can keep hold
// of it as its MMIcon.
MinimapMarker* objectiveDot(Engine& e, Object* parent) {
    auto* dot = e.createObject("MapIcon", parent)->addComponent<MinimapMarker>();
    dot->color = kObjectiveDot;
    dot->size = 9;
    return dot;
}

// A one-shot spray that waits to be played. The count serves as both the emission rate and the
// cap, so no more than `count` particles are alive at once. The -90 degree turn about X points the
// cone upwards, and the end colour is the start colour at zero alpha, so particles fade without
// changing hue. Callers may override these settings afterwards.
ParticleSystem* burst(Engine& e, Object* parent, const char* name, art::ArtKit& kit,
                      const char* material, const Color& color, int count) {
    Object* o = e.createObject(name, parent);
    o->transform().setLocalEulerAngles({-90, 0, 0});
    auto* ps = o->addComponent<ParticleSystem>();
    ps->material = kit.material(material);
    ps->playOnAwake = false;
    ps->looping = false;
    ps->emissionRate = static_cast<float>(count);
    ps->lifetime = {0.8f, 1.4f};
    ps->speed = {2.0f, 4.5f};
    ps->size = {0.06f, 0.16f};
    ps->sizeAtEnd = 0.8f;
    ps->colorAtStart = color;
    ps->colorAtEnd = {color.r, color.g, color.b, 0};
    ps->coneAngle = 70;
    ps->gravity = 1;
    ps->maxParticles = count;
    return ps;
}

/// Dynamite strapped to a timer whose display counts down; looked at from close by, the
/// bar below the digits runs down as the wires are cut.
Object* timeBomb(Engine& e, art::ArtKit& kit) {
    Object* o = e.createObject("TimeBomb");
    o->setTag(TimeBomb::kTag);
    for (int i = 0; i < 4; ++i)
        addPart(e, o, "Stick", kit.mesh("cylinder"), kit.material("plain"),
                {-0.21f + 0.14f * static_cast<float>(i), 0.07f, 0.05f}, {0.12f, 0.5f, 0.12f},
                {0.75f, 0.1f, 0.07f}, {0, 0, 90});
    addPart(e, o, "Strap", kit.mesh("box"), kit.material("cloth"), {0, 0.07f, 0.05f},
            {0.62f, 0.14f, 0.06f}, {0.15f, 0.15f, 0.15f});
    addPart(e, o, "Timer", kit.mesh("rounded"), kit.material("metal"), {0, 0.2f, -0.02f},
            {0.42f, 0.24f, 0.1f}, {0.12f, 0.12f, 0.13f});
    // The layers in front of the case are spaced by hand: the case ends at z = -0.07, this panel
    // at -0.0775, and the digits sit at -0.08. Moving one without the others would bury the
    // countdown.
    addPart(e, o, "Display", kit.mesh("box"), kit.material("plain"), {0, 0.22f, -0.075f},
            {0.36f, 0.13f, 0.005f}, {0.02f, 0.02f, 0.02f});
    for (float x : {-0.25f, 0.25f})
        addPart(e, o, "Wire", kit.mesh("cylinder"), kit.material("plain"), {x, 0.16f, -0.02f},
                {0.02f, 0.3f, 0.02f}, x < 0 ? Color{0.9f, 0.1f, 0.1f} : Color{0.1f, 0.3f, 0.9f},
                {0, 0, 35});
    box(*o, {0.66f, 0.4f, 0.24f}, {0, 0.17f, 0.02f});
    auto* bomb = o->addComponent<TimeBomb>();
    // The display faces the player who reads it (the bomb's -Z side).
    bomb->TxtTimeBump =
        text(e, o, "Countdown", {0, 0.225f, -0.08f}, 0.11f, {1.0f, 0.12f, 0.08f}, "00:00");
    // Starts empty, as the countdown starts at "00:00"; both are placeholders for TimeBomb to
    // write over.
    bomb->Bar = text(e, o, "Bar", {0, 0.37f, -0.08f}, 0.1f, {0.2f, 1.0f, 0.3f}, "");
    // The sign hangs under a holder that is switched off here, so the behaviour shows it by
    // activating the one object it is given.
    Object* defused = e.createObject("Defused", o);
    text(e, defused, "Sign", {0, 0.55f, -0.08f}, 0.12f, {0.3f, 1.0f, 0.4f}, "DEFUSED");
    defused->setActive(false);
    bomb->TxtDiffuse = defused;
    // Reuses the one-shot burst but makes it loop and start by itself. The object is then switched
    // off, so activating it is all it takes to show the sparks. With 30 a second living 1.1
    // seconds on average, about 33 would be alive, so the cap of 30 holds them back slightly.
    ParticleSystem* sparks = burst(e, o, "Sparks", kit, "flash", {1.0f, 0.85f, 0.4f, 1}, 30);
    sparks->playOnAwake = sparks->looping = true;
    sparks->transform().setLocalPosition({0, 0.3f, -0.05f});
    sparks->object().setActive(false);
    bomb->SparkEffect = &sparks->object();
    // Both sources are on the bomb itself. The tick is looped and so starts on its own; the
    // defusal sound waits for the behaviour to play it.
    bomb->aSource = sound(*o, "bomb.tick", 2, true);
    bomb->AsBombDifuse = sound(*o, "bomb.defused", 4);
    bomb->MMIcon = objectiveDot(e, o);
    art::addGlow(e, o, {0, 0.3f, -0.4f}, {1.0f, 0.2f, 0.1f}, 0.8f, 2.5f);
    return o;
}

/// A desk with a monitor and a tower; the monitor's screen glows until a shot kills it.
/// The computer sits on the layer of what the weapons strike as a target.
Object* computer(Engine& e, art::ArtKit& kit) {
    Object* o = e.createObject("Computer");
    Object* desk = addPart(e, o, "Desk", kit.mesh("box"), kit.material("wood"), {0, 0.72f, 0},
                           {1.4f, 0.05f, 0.7f}, {0.45f, 0.32f, 0.2f});
    for (float x : {-0.65f, 0.65f})
        addPart(e, o, "Leg", kit.mesh("box"), kit.material("metal"), {x, 0.36f, 0},
                {0.05f, 0.72f, 0.6f}, {0.25f, 0.25f, 0.27f});
    // The desk's collider has an object of its own so that it can be on a different layer from the
    // computer's box on the root. It reaches 0.745, level with the desk top.
    Object* deskBody = e.createObject("DeskBody", o);
    box(*deskBody, {1.4f, 0.75f, 0.7f}, {0, 0.37f, 0});
    addPart(e, o, "Monitor", kit.mesh("rounded"), kit.material("plain"), {0, 1.05f, 0.05f},
            {0.6f, 0.42f, 0.08f}, {0.08f, 0.08f, 0.09f});
    addPart(e, o, "Stand", kit.mesh("box"), kit.material("plain"), {0, 0.8f, 0.08f},
            {0.08f, 0.14f, 0.08f}, {0.08f, 0.08f, 0.09f});
    addPart(e, o, "Tower", kit.mesh("box"), kit.material("plain"), {0.5f, 0.96f, 0.05f},
            {0.2f, 0.42f, 0.45f}, {0.12f, 0.12f, 0.13f});
    addPart(e, o, "PowerLed", kit.mesh("box"), kit.material("lamp"), {0.5f, 1.1f, -0.175f},
            {0.03f, 0.03f, 0.005f}, {0.2f, 1.0f, 0.3f});
    // The glass and the text lines share this parent, which the behaviour receives as its lcd, so
    // the whole picture can be put out at once while the monitor's case remains.
    Object* screen = e.createObject("Screen", o);
    addPart(e, screen, "Glass", kit.mesh("box"), kit.material("lamp"), {0, 1.06f, 0.005f},
            {0.52f, 0.34f, 0.005f}, {0.25f, 0.75f, 1.0f});
    for (int line = 0; line < 4; ++line)
        addPart(e, screen, "Line", kit.mesh("box"), kit.material("lamp"),
                {-0.06f, 1.17f - 0.06f * static_cast<float>(line), 0.0f},
                {0.3f - 0.05f * static_cast<float>(line % 2), 0.02f, 0.003f}, {0.85f, 1.0f, 0.9f});
    // One box covers both targets: x from -0.35 to 0.65 and y from 0.77 to 1.27 take in the
    // monitor on the left and the tower on the right.
    box(*o, {1.0f, 0.5f, 0.5f}, {0.15f, 1.02f, 0.05f});
    auto* target = o->addComponent<ComputerDestroy>();
    target->lcd = screen;
    target->MMIcon = objectiveDot(e, o);
    sound(*o, "computer.short", 3);
    // The order matters: the recursive call puts the whole tree on the layer weapons test for the
    // computer, then the desk and its collider are moved back to the world. The other way round, a
    // shot at the desk would strike the target layer.
    o->setLayerRecursively(layers::kBodyPart);
    desk->setLayer(layers::kWorld);
    deskBody->setLayer(layers::kWorld);
    return o;
}

/// A land mine: a squat disc with a red light that pulses, and the sphere that sets it off.
/// It has no dot on the map: the player learns of it by its light.
Object* landMine(Engine& e, art::ArtKit& kit) {
    Object* o = e.createObject("LandMine");
    addPart(e, o, "Casing", kit.mesh("cylinder"), kit.material("metal"), {0, 0.04f, 0},
            {0.36f, 0.08f, 0.36f}, {0.24f, 0.27f, 0.18f});
    addPart(e, o, "Plate", kit.mesh("cylinder"), kit.material("metal"), {0, 0.085f, 0},
            {0.2f, 0.02f, 0.2f}, {0.3f, 0.32f, 0.25f});
    Object* lamp = addPart(e, o, "Light", kit.mesh("sphere"), kit.material("lamp"), {0.1f, 0.1f, 0},
                           {0.09f, 0.07f, 0.09f}, {1.0f, 0.15f, 0.1f});
    // The pulse sits on the lamp but also drives a separate glow placed 0.2 above it, so the light
    // spreads over the ground around the casing.
    auto* pulse = lamp->addComponent<MineLight>();
    pulse->glowLight = art::addGlow(e, o, {0.1f, 0.3f, 0}, {1.0f, 0.12f, 0.08f}, 1, 1.8f);
    // This solid box is the part that can be shot; it is separate from the trigger sphere that
    // senses someone coming near.
    box(*o, {0.36f, 0.1f, 0.36f}, {0, 0.05f, 0});
    auto* mine = o->addComponent<MineExplosion>();
    // The masks and clips are set only on the root's MineExplosion. The clips are passed as they
    // are, with no AudioSource built here for them.
    mine->blastMask = layers::kBlastMask;
    mine->initPosMask = layers::bit(layers::kWorld);
    mine->explosionFX = SoundLibrary::shared().get("explosion.grenade");
    mine->beepFx = SoundLibrary::shared().get("mine.beep");
    // The trigger is a child with a second MineExplosion, flagged as the radius collider, so
    // contact with the sphere can be told from a hit on the casing. Its radius of 1.0 reaches well
    // beyond the casing's 0.18. The ignore-raycast layer lets shots pass through the sphere to the
    // mine.
    Object* trigger = e.createObject("Trigger", o);
    trigger->setLayer(layers::kIgnoreRaycast);
    auto* sphere = trigger->addComponent<SphereCollider>();
    sphere->setRadius(1.0f);
    sphere->setTrigger(true);
    trigger->addComponent<MineExplosion>()->isRadiusCollider = true;
    // Set on the root alone on purpose: a recursive call would also move the trigger off its
    // ignore-raycast layer and let the sphere stop shots.
    o->setLayer(layers::kWorld);
    return o;
}

/// A wooden crate that splinters.
Object* crate(Engine& e, art::ArtKit& kit) {
    Object* o = e.createObject("Crate");
    addPart(e, o, "Box", kit.mesh("box"), kit.material("wood"), {0, 0.45f, 0}, {0.9f, 0.9f, 0.9f},
            {0.62f, 0.45f, 0.26f});
    for (float y : {0.06f, 0.84f})
        for (float z : {-0.455f, 0.455f})
            addPart(e, o, "Slat", kit.mesh("box"), kit.material("wood"), {0, y, z},
                    {0.92f, 0.1f, 0.02f}, {0.42f, 0.28f, 0.15f});
    // Tilted by 45 degrees, a brace 1.1 long and 0.1 wide spans (1.1 + 0.1) × 0.707, about 0.85,
    // so it stays within the 0.9 face.
    for (float z : {-0.455f, 0.455f})
        addPart(e, o, "Brace", kit.mesh("box"), kit.material("wood"), {0, 0.45f, z},
                {1.1f, 0.1f, 0.02f}, {0.42f, 0.28f, 0.15f}, {0, 0, 45});
    box(*o, {0.9f, 0.9f, 0.9f}, {0, 0.45f, 0});
    auto* breakable = o->addComponent<BreakableObject>();
    // The burst's upward cone is widened to 180 degrees and moved to the crate's middle, so
    // splinters fly every way. The 0.35 spawn radius keeps their starting points inside the crate,
    // whose half-width is 0.45.
    ParticleSystem* splinters = burst(e, o, "Splinters", kit, "wood", {0.65f, 0.48f, 0.28f, 1}, 40);
    splinters->transform().setLocalPosition({0, 0.45f, 0});
    splinters->coneAngle = 180;
    splinters->shapeRadius = 0.35f;
    breakable->breakParticles = splinters;
    sound(*o, "crate.break", 4);
    // The root alone is enough here, since the crate's only collider and its BreakableObject are
    // both on it.
    o->setLayer(layers::kWorld);
    return o;
}

/// A market stall: a counter under an awning, apples hanging in nets from its beam that
/// drop when shot or knocked.
Object* fruitStall(Engine& e, art::ArtKit& kit) {
    Object* o = e.createObject("FruitStall");
    Object* counter = addPart(e, o, "Counter", kit.mesh("box"), kit.material("wood"), {0, 0.45f, 0},
                              {2.2f, 0.9f, 0.8f}, {0.5f, 0.35f, 0.2f});
    // The box is added to the counter part itself, so it takes that part's scale and needs no size
    // of its own.
    counter->addComponent<BoxCollider>();
    for (float x : {-1.05f, 1.05f})
        addPart(e, o, "Post", kit.mesh("box"), kit.material("wood"), {x, 1.2f, 0.35f},
                {0.08f, 2.4f, 0.08f}, {0.4f, 0.28f, 0.16f});
    addPart(e, o, "Beam", kit.mesh("box"), kit.material("wood"), {0, 2.1f, -0.45f},
            {2.3f, 0.08f, 0.08f}, {0.4f, 0.28f, 0.16f});
    // Six stripes 0.384 apart span x from about -1.15 to 1.15, the width of the beam. Each is
    // 0.385 wide, a hair more than the spacing, so no gap shows between them.
    for (int stripe = 0; stripe < 6; ++stripe)
        addPart(e, o, "Awning", kit.mesh("box"), kit.material("cloth"),
                {-0.96f + 0.384f * static_cast<float>(stripe), 2.45f, -0.05f},
                {0.385f, 0.04f, 1.1f},
                stripe % 2 ? Color{0.95f, 0.95f, 0.9f} : Color{0.8f, 0.12f, 0.1f}, {18, 0, 0});
    // Heaps of fruit on the counter, for the look.
    for (int heap = 0; heap < 3; ++heap)
        addPart(e, o, "Heap", kit.mesh("sphere"), kit.material("plain"),
                {-0.7f + 0.7f * static_cast<float>(heap), 0.95f, 0.05f}, {0.55f, 0.2f, 0.45f},
                heap == 1 ? Color{0.95f, 0.6f, 0.1f} : Color{0.75f, 0.08f, 0.06f});
    // Looked up once and shared by the six apples' sources.
    ClipRef thud = SoundLibrary::shared().get("apple.drop");
    for (int i = 0; i < 6; ++i) {
        float x = -0.85f + 0.34f * static_cast<float>(i);
        float hang = 1.75f - 0.12f * static_cast<float>(i % 2);
        // The string fills the space between the apple's centre and the beam at 2.1. For an apple
        // at 1.75 it is 0.35 long and centred at 1.925; for the lower ones at 1.63 it is 0.47
        // long.
        addPart(e, o, "String", kit.mesh("cylinder"), kit.material("cloth"),
                {x, (2.1f + hang) / 2, -0.45f}, {0.01f, 2.1f - hang, 0.01f}, {0.8f, 0.75f, 0.6f});
        Object* apple = addPart(e, o, "Apple", kit.mesh("sphere"), kit.material("plain"),
                                {x, hang, -0.45f}, Vec3(0.16f),
                                i % 3 == 1 ? Color{0.55f, 0.8f, 0.15f} : Color{0.8f, 0.06f, 0.05f});
        apple->addComponent<SphereCollider>()->setRadius(0.5f);  // of the unit sphere scaled
        auto* body = apple->addComponent<Rigidbody>();
        body->setMass(0.2f);
        // Nothing joins the apple to its string, so gravity is what would bring it down. With it
        // off, the apple hangs in the air until its fall is started.
        body->setUseGravity(false);
        apple->addComponent<AppleFall>();
        auto* s = apple->addComponent<AudioSource>();
        s->clip = thud;
        s->playOnAwake = false;
        s->spatialBlend = 1;
    }
    // Recursive because the colliders are on the children: each apple must itself be on the world
    // layer, where the weapons test for AppleFall.
    o->setLayerRecursively(layers::kWorld);
    return o;
}

/// A hazard volume the player (and the infected) take damage in.
DamageZone* hazard(Engine& e, Object& o, const Vec3& size, float damage, float delay) {
    Object* zone = e.createObject("Zone", &o);
    zone->setLayer(layers::kIgnoreRaycast);  // shots and sight pass through
    // Raised by half its height, so the volume stands on the ground: a height of 2 gives a centre
    // of 1. As a trigger it lets bodies walk in rather than stopping them.
    box(*zone, size, {0, size.y / 2, 0}, true);
    auto* hurt = zone->addComponent<DamageZone>();
    hurt->damage = damage;
    hurt->delay = delay;
    return hurt;
}

/// Burning debris on scorched ground.
Object* fireHazard(Engine& e, art::ArtKit& kit) {
    Object* o = e.createObject("FireHazard");
    addPart(e, o, "Scorch", kit.mesh("cylinder"), kit.material("ground"), {0, 0.01f, 0},
            {3.4f, 0.02f, 3.4f}, {0.08f, 0.06f, 0.05f});
    for (int i = 0; i < 3; ++i) {
        Object* seat = e.createObject("Flames", o);
        // Steps of 2.1 radians, about 120 degrees, spread the three fires evenly on a ring of
        // radius 0.8. The debris is turned by 0, 40 and 80 degrees so the pieces don't look alike.
        float a = 2.1f * static_cast<float>(i);
        seat->transform().setLocalPosition({0.8f * std::cos(a), 0.05f, 0.8f * std::sin(a)});
        art::addFlames(*seat, kit, 1.1f);
        addPart(e, seat, "Debris", kit.mesh("box"), kit.material("wood"), {0, 0.08f, 0},
                {0.8f, 0.14f, 0.2f}, {0.12f, 0.08f, 0.05f}, {0, 40.0f * static_cast<float>(i), 0});
    }
    art::addSmoke(*o, kit, 1.4f);
    art::addGlow(e, o, {0, 1.0f, 0}, {1.0f, 0.5f, 0.2f}, 1.6f, 10);
    // The zone reaches 1.5 from the centre along each axis, against 1.7 for the scorch mark, so
    // the burnt ground shows a little before the damage begins.
    hazard(e, *o, {3.0f, 2.0f, 3.0f}, 10, 1.0f);
    return o;
}

/// A burst pipe venting scalding steam from a floor grate.
Object* steamVent(Engine& e, art::ArtKit& kit) {
    Object* o = e.createObject("SteamVent");
    addPart(e, o, "Grate", kit.mesh("box"), kit.material("metal"), {0, 0.02f, 0},
            {1.6f, 0.04f, 1.6f}, {0.2f, 0.2f, 0.22f});
    for (int bar = 0; bar < 5; ++bar)
        addPart(e, o, "Bar", kit.mesh("box"), kit.material("metal"),
                {-0.6f + 0.3f * static_cast<float>(bar), 0.045f, 0}, {0.05f, 0.02f, 1.5f},
                {0.08f, 0.08f, 0.08f});
    addPart(e, o, "Pipe", kit.mesh("cylinder"), kit.material("metal"), {0.9f, 0.5f, 0},
            {0.25f, 1.0f, 0.25f}, {0.5f, 0.3f, 0.2f});
    addPart(e, o, "Warning", kit.mesh("box"), kit.material("plain"), {0.9f, 0.7f, -0.13f},
            {0.2f, 0.2f, 0.005f}, {0.95f, 0.75f, 0.1f}, {0, 0, 45});
    // The plume has an object of its own because it is turned to blow upwards; turning the root
    // would tip the grate and the pipe over.
    Object* plume = e.createObject("Steam", o);
    plume->transform().setLocalEulerAngles({-90, 0, 0});
    auto* ps = plume->addComponent<ParticleSystem>();
    ps->material = kit.material("smoke");
    // At 30 a second and at most 1.8 seconds of life, no more than about 54 particles are alive,
    // so the cap of 70 further down does not thin the steam.
    ps->emissionRate = 30;
    ps->lifetime = {1.0f, 1.8f};
    ps->speed = {2.5f, 4.0f};
    ps->size = {0.4f, 0.7f};
    ps->sizeAtEnd = 3;
    ps->colorAtStart = {0.95f, 0.95f, 0.97f, 0.7f};
    ps->colorAtEnd = {1, 1, 1, 0};
    ps->coneAngle = 15;
    ps->shapeRadius = 0.5f;
    ps->drag = 0.4f;
    ps->maxParticles = 70;
    // The zone is 0.1 wider than the grate on each side and stands 2.5 high, so stepping on the
    // edge of the grate already counts.
    hazard(e, *o, {1.8f, 2.5f, 1.8f}, 6, 0.8f);
    return o;
}

/// An open grinder pit, black below a striped rim, lit red from inside: a fall is death.
Object* grinderPit(Engine& e, art::ArtKit& kit) {
    Object* o = e.createObject("GrinderPit");
    addPart(e, o, "Hole", kit.mesh("box"), kit.material("plain"), {0, 0.01f, 0},
            {2.0f, 0.02f, 2.0f}, {0.01f, 0.01f, 0.01f});
    for (int side = 0; side < 4; ++side) {
        // Even sides run along X and odd ones along Z, while the first two take the positive
        // offset and the last two the negative. The sides thus come out at +Z, +X, -Z and -X.
        bool alongX = side % 2 == 0;
        float offset = side < 2 ? 1.1f : -1.1f;
        for (int stripe = 0; stripe < 6; ++stripe) {
            float along = -1.0f + 0.4f * static_cast<float>(stripe) + 0.2f;
            Vec3 at = alongX ? Vec3(along, 0.03f, offset) : Vec3(offset, 0.03f, along);
            addPart(e, o, "Rim", kit.mesh("box"), kit.material("plain"), at,
                    alongX ? Vec3(0.4f, 0.05f, 0.2f) : Vec3(0.2f, 0.05f, 0.4f),
                    stripe % 2 ? Color{0.05f, 0.05f, 0.05f} : Color{0.95f, 0.75f, 0.05f});
        }
    }
    for (int blade = 0; blade < 3; ++blade)
        addPart(e, o, "Blade", kit.mesh("box"), kit.material("metal"),
                {-0.5f + 0.5f * static_cast<float>(blade), 0.03f, 0}, {0.06f, 0.04f, 1.6f},
                {0.55f, 0.55f, 0.58f}, {0, 25.0f * static_cast<float>(blade), 0});
    art::addGlow(e, o, {0, 0.3f, 0}, {1.0f, 0.1f, 0.05f}, 1.2f, 4);
    Object* zone = e.createObject("Zone", o);
    zone->setLayer(layers::kIgnoreRaycast);
    // The hole is only a flat black panel, with no depth below it. What kills is this trigger, as
    // wide as the hole and standing 1.5 high above it, so touching the space over the pit is
    // enough. The ignore-raycast layer keeps it from stopping shots.
    box(*zone, {2.0f, 1.5f, 2.0f}, {0, 0.75f, 0}, true);
    zone->addComponent<InstantDeathCollider>();
    return o;
}

// The first registration of a name wins: if a template is already there it is kept and the new
// factory is dropped. This also makes registering the objectives twice harmless.
void addOnce(Engine& engine, const std::string& name, Templates::Factory factory) {
    if (!engine.templates().has(name)) engine.templates().add(name, std::move(factory));
}

// Wraps a plain "apply this damage" function as a hit handler for components of type T. Only the
// damage is passed on from the hit, and the handler returns true whatever the function did. T must
// be named by the caller, while F is deduced from the lambda.
template <class T, class F>
WeaponHitTargets::Kind kind(const char* name, F apply, bool hitMarker = true) {
    return WeaponHitTargets::component<T>(
        name,
        [apply](T& target, const WeaponHit& hit) {
            apply(target, hit.damage);
            return true;
        },
        hitMarker);
}

}  // namespace

// The factories share one kit through copies of its pointer, which keep it alive after this
// function returns.
void registerObjectivePrefabs(Engine& engine) {
    Kit kit = std::make_shared<art::ArtKit>();
    addOnce(engine, "TimeBomb", [kit](Engine& e) { return timeBomb(e, *kit); });
    addOnce(engine, "Computer", [kit](Engine& e) { return computer(e, *kit); });
    addOnce(engine, "LandMine", [kit](Engine& e) { return landMine(e, *kit); });
    addOnce(engine, "Crate", [kit](Engine& e) { return crate(e, *kit); });
    addOnce(engine, "FruitStall", [kit](Engine& e) { return fruitStall(e, *kit); });
    addOnce(engine, "FireHazard", [kit](Engine& e) { return fireHazard(e, *kit); });
    addOnce(engine, "SteamVent", [kit](Engine& e) { return steamVent(e, *kit); });
    addOnce(engine, "GrinderPit", [kit](Engine& e) { return grinderPit(e, *kit); });
}

// Each test pairs a layer with the components to look for there. Apples, crates and mines are on
// the world layer because their builders put them there, and breakables are also looked for on
// layer 1. A new shootable object needs its collider on a tested layer and its component listed
// here.
void addObjectiveHitTargets(WeaponHitTargets& targets) {
    targets.addTest(layers::kWorld,
                    {kind<AppleFall>("apple", [](AppleFall& a, float d) { a.ApplyDamage(d); })});
    targets.addTest(
        layers::kWorld,
        {kind<BreakableObject>("breakable", [](BreakableObject& b, float d) { b.ApplyDamage(d); }),
         kind<MineExplosion>("mine", [](MineExplosion& m, float d) { m.ApplyDamage(d); })});
    targets.addTest(1, {kind<BreakableObject>(
                           "breakable", [](BreakableObject& b, float d) { b.ApplyDamage(d); })});
    // Matches the layer that the computer's builder gives its hit box. The damage is ignored, so a
    // weak shot counts as much as a strong one, and the hit marker is turned off for it.
    targets.addTest(layers::kBodyPart,
                    {kind<ComputerDestroy>(
                        "computer", [](ComputerDestroy& c, float) { c.FireAtComputer(); }, false)});
}

}  // namespace velkrin::content
