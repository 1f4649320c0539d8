/*
 * Lays out a street with houses, props, burning barrels, animated people, a sun, an orbiting
 * camera and a wind sound in the engine's scene. buildSandbox runs the builders in a fixed order:
 * the street and houses go under one Level object and are flagged static before the props and
 * fires join it, while people, sun, camera and wind stand outside it. The builders share one
 * frame, with x across the street, z along it and the middle at the origin. Houses and props draw
 * from generators with fixed seeds, so the same options give the same layout.
 */
#include "content/testbeds/SandboxScene.h"

#include <string>
#include <vector>

#include "content/art/ArtKit.h"
#include "content/art/FireEffects.h"
#include "content/art/Humanoid.h"
#include "content/art/HumanoidClips.h"
#include "content/sound/SoundLibrary.h"
#include "content/testbeds/SandboxAnimationCycler.h"
#include "content/cameras/OrbitCamera.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"

namespace velkrin::content {
namespace {

using art::addPart;
using art::ArtKit;

// Counted outwards from the centre line, the street ends at x = 6, the sidewalk at 9, and the
// house walls begin at 9.3. The x ranges in buildProps and the spots in buildFires are plain
// numbers and must be adjusted by hand if these widths change.
constexpr float kStreetHalfWidth = 6;
constexpr float kSidewalkWidth = 3;
constexpr float kStreetLength = 160;

// Flags just the renderers below root at the time of the call; parts added afterwards keep their
// own setting.
void markStatic(Object* root) {
    for (MeshRenderer* r : root->getComponentsInChildren<MeshRenderer>(true)) r->isStatic = true;
}

// A box is centred on its position, so its top is y plus half its height: 0.02 for the street,
// 0.08 + 0.08 = 0.16 for the sidewalk. Props, lamps, fires and people are placed at these heights,
// so a change here must be carried over to them.
void buildStreet(Engine& e, ArtKit& kit, Object* level) {
    auto box = kit.mesh("box");
    addPart(e, level, "Ground", box, kit.material("ground"), {0, -0.05f, 0}, {260, 0.1f, 260});
    addPart(e, level, "Street", box, kit.material("asphalt"), {0, 0.0f, 0},
            {kStreetHalfWidth * 2, 0.04f, kStreetLength});
    for (float side : {-1.0f, 1.0f}) {
        float x = side * (kStreetHalfWidth + kSidewalkWidth * 0.5f);
        addPart(e, level, "Sidewalk", box, kit.material("concrete"), {x, 0.08f, 0},
                {kSidewalkWidth, 0.16f, kStreetLength});
        // Covers x from 6 to 6.2 and rises to 0.2, just above the sidewalk it overlaps, so the two
        // tops never share a plane.
        addPart(e, level, "Kerb", box, kit.material("concrete"),
                {side * (kStreetHalfWidth + 0.1f), 0.1f, 0}, {0.2f, 0.2f, kStreetLength},
                {0.8f, 0.8f, 0.78f});
    }
    for (float z = -kStreetLength / 2 + 3; z < kStreetLength / 2; z += 6)
        addPart(e, level, "Marking", box, kit.material("plain"), {0, 0.025f, z},
                {0.15f, 0.01f, 2.5f}, {0.85f, 0.8f, 0.55f});
}

/// A lit shop sign over the door, on the face of the house towards the street.
void addSign(Engine& e, Object* house, const char* text, float side, float face) {
    Object* sign = e.createObject("Sign", house);
    // The face value is the middle of the door and window panels; another 0.05 brings the text
    // level with their outer side. At 2.75 it clears the door's top at 2.2.
    sign->transform().setLocalPosition({face - side * 0.05f, 2.75f, 0});
    sign->transform().setLocalEulerAngles({0, side * 90, 0});  // readable from the street
    auto* mesh = sign->addComponent<TextMesh>();
    mesh->setCharacterSize(0.55f);
    mesh->setColor({1.0f, 0.86f, 0.55f});
    mesh->setText(text);
}

// The house is not rotated, so depth runs along x and width along z. The generator is shared by
// all houses: adding, removing or reordering a draw here changes every house built after this one.
void buildHouse(Engine& e, ArtKit& kit, Object* level, Random& rng, float side, float z,
                const char* sign) {
    float width = rng.range(9.0f, 12.0f), depth = rng.range(8.0f, 11.0f);
    int floors = rng.range(2, 6);
    float height = float(floors) * 3.2f;
    // Half the depth is added so that the front wall stays at 9.3 from the centre line however
    // deep the house is.
    float x = side * (kStreetHalfWidth + kSidewalkWidth + depth * 0.5f + 0.3f);
    bool brick = rng.range(0, 3) != 0;
    // Brick takes two draws and concrete three, so the material also shifts the numbers the next
    // house gets.
    Color tone =
        brick ? Color{rng.range(0.8f, 1.0f), rng.range(0.75f, 0.95f), 0.85f}
              : Color{rng.range(0.75f, 1.0f), rng.range(0.8f, 0.95f), rng.range(0.75f, 0.9f)};
    Object* house = e.createObject("Building", level);
    house->transform().setPosition({x, 0, z});
    auto box = kit.mesh("box");
    addPart(e, house, "Walls", box, kit.material(brick ? "brick" : "concrete"), {0, height / 2, 0},
            {depth, height, width}, tone);
    addPart(e, house, "Roof", box, kit.material("concrete"), {0, height + 0.2f, 0},
            {depth + 0.4f, 0.4f, width + 0.4f}, {0.55f, 0.53f, 0.5f});
    // Points back towards the street. Panels are 0.1 thick and centred 0.04 outside the wall, so
    // they stick out by 0.09 and sink in by 0.01, leaving no gap.
    float face = -side * (depth * 0.5f + 0.04f);
    for (int f = 0; f < floors; ++f)
        for (float w = -width / 2 + 1.6f; w < width / 2 - 1.0f; w += 2.4f) {
            // The band from -1.3 to 1.3 is wider than the 2.4 step, so a ground floor always gets
            // a door. A width of 9 gives openings at -2.9, -0.5 and 1.9, and the one at -0.5
            // becomes the door.
            bool door = f == 0 && std::abs(w) < 1.3f;
            float y = f * 3.2f + (door ? 1.1f : 1.8f);
            addPart(e, house, door ? "Door" : "Window", box, kit.material(door ? "wood" : "glass"),
                    {face, y, w}, {0.1f, door ? 2.2f : 1.4f, door ? 1.2f : 1.1f});
            // The sill is centred 0.75 below the window's middle, which puts its top at the
            // window's lower edge, 0.7 below.
            if (!door)
                addPart(e, house, "Sill", box, kit.material("concrete"),
                        {face - side * 0.06f, y - 0.75f, w}, {0.2f, 0.1f, 1.3f},
                        {0.85f, 0.85f, 0.82f});
        }
    if (sign) addSign(e, house, sign, side, face);
}

// Each side gets 11 houses, 13.5 apart; the widest roof is 12.4, so neighbours never touch. The
// house number runs on across both sides, and every third house from number 1 has a sign: 1 is
// PHARMACY, 4 HOTEL, 7 BAR, 10 GARAGE, 13 PHARMACY again.
void buildBuildings(Engine& e, ArtKit& kit, Object* level) {
    static const char* const kSigns[] = {"PHARMACY", "HOTEL", "BAR", "GARAGE"};
    Random rng(7);
    int house = 0;
    for (float side : {-1.0f, 1.0f})
        for (float z = -kStreetLength / 2 + 8; z < kStreetLength / 2 - 6; z += 13.5f, ++house)
            buildHouse(e, kit, level, rng, side, z + (side > 0 ? 4 : 0),
                       house % 3 == 1 ? kSigns[(house / 3) % 4] : nullptr);
}

/// The kinds of props, each built from shared parts at a position.
void buildProp(Engine& e, ArtKit& kit, Object* parent, int kind, const Vec3& at, float yaw) {
    Object* prop = e.createObject("Prop", parent);
    prop->transform().setPosition(at);
    prop->transform().setEulerAngles({0, yaw, 0});
    auto metal = kit.material("metal");
    switch (kind % 5) {
        case 0:
            addPart(e, prop, "Barrel", kit.mesh("cylinder"), metal, {0, 0.45f, 0},
                    {0.6f, 0.9f, 0.6f}, {0.75f, 0.25f, 0.18f});
            break;
        case 1:
            addPart(e, prop, "Crate", kit.mesh("box"), kit.material("wood"), {0, 0.4f, 0},
                    Vec3(0.8f));
            break;
        case 2:
            addPart(e, prop, "Cone", kit.mesh("cone"), kit.material("plain"), {0, 0.35f, 0},
                    {0.4f, 0.7f, 0.4f}, {0.95f, 0.45f, 0.1f});
            break;
        case 3:
            addPart(e, prop, "Bin", kit.mesh("rounded"), metal, {0, 0.55f, 0}, {0.7f, 1.1f, 0.6f},
                    {0.25f, 0.4f, 0.3f});
            break;
        default: {
            // The remainder keeps the sign of z, so red runs from 0.05 to 0.65: z = -6.2 gives -2
            // and a red of 0.15.
            Color paint{0.35f + 0.1f * float(int(at.z) % 4), 0.3f, 0.28f};
            addPart(e, prop, "Body", kit.mesh("rounded"), metal, {0, 0.65f, 0}, {1.8f, 0.75f, 4.2f},
                    paint);
            addPart(e, prop, "Cabin", kit.mesh("rounded"), metal, {0, 1.25f, -0.2f},
                    {1.6f, 0.6f, 2.2f}, paint);
            // Slightly wider but shorter than the cabin, so the glass shows only along the sides.
            addPart(e, prop, "Windows", kit.mesh("box"), kit.material("glass"), {0, 1.25f, -0.2f},
                    {1.64f, 0.4f, 2.0f});
            // Turned 90 degrees about z to lay the axle across the car; the radius of 0.35 equals
            // the height, so the wheels touch the ground.
            for (float wx : {-0.85f, 0.85f})
                for (float wz : {-1.3f, 1.3f})
                    addPart(e, prop, "Wheel", kit.mesh("cylinder"), kit.material("plain"),
                            {wx, 0.35f, wz}, {0.7f, 0.25f, 0.7f}, {0.1f, 0.1f, 0.1f}, {0, 0, 90});
        }
    }
}

// The arm and lamp are offset by minus side, which makes them reach over the street from either
// sidewalk.
void buildStreetLamp(Engine& e, ArtKit& kit, Object* parent, const Vec3& at, float side) {
    Object* lamp = e.createObject("StreetLamp", parent);
    lamp->transform().setPosition(at);
    addPart(e, lamp, "Pole", kit.mesh("cylinder"), kit.material("metal"), {0, 2.5f, 0},
            {0.16f, 5, 0.16f}, {0.3f, 0.32f, 0.34f});
    addPart(e, lamp, "Arm", kit.mesh("box"), kit.material("metal"), {-side * 0.6f, 4.95f, 0},
            {1.3f, 0.1f, 0.12f}, {0.3f, 0.32f, 0.34f});
    Object* head = addPart(e, lamp, "Lamp", kit.mesh("box"), kit.material("lamp"),
                           {-side * 1.15f, 4.85f, 0}, {0.45f, 0.12f, 0.3f});
    Object* glow = e.createObject("LampLight", head);
    glow->transform().setLocalPosition({0, -1, 0});
    auto* light = glow->addComponent<Light>();
    light->type = Light::Type::Point;
    light->color = {1.0f, 0.8f, 0.55f};
    light->intensity = 1.4f;
    light->range = 9;
}

// Each prop takes three draws, for x, z and yaw, whichever branch it follows, so raising the count
// adds props without moving the earlier ones.
void buildProps(Engine& e, ArtKit& kit, Object* level, int count) {
    Object* props = e.createObject("Props", level);
    Random rng(11);
    for (int i = 0; i < count; ++i) {
        float side = i % 2 == 0 ? -1.0f : 1.0f;
        bool onStreet = i % 3 == 0;
        float x = onStreet ? rng.range(-4.5f, 4.5f) : side * rng.range(6.5f, 8.5f);
        float z = rng.range(-kStreetLength * 0.45f, kStreetLength * 0.45f);
        // Moves a prop along the street rather than dropping it: z = -4 becomes 6. Sidewalk props
        // start at 6.5 and never meet the test.
        if (std::abs(x) < 3.5f && std::abs(z) < 5) z += 10;  // keep the people's square clear
        buildProp(e, kit, props, i, {x, onStreet ? 0.02f : 0.16f, z}, rng.range(0.0f, 360.0f));
    }
    for (float z = -60; z <= 60; z += 20)
        for (float side : {-1.0f, 1.0f})
            if ((int(z / 20) + int(side)) % 2 == 0)
                buildStreetLamp(e, kit, props, {side * (kStreetHalfWidth + 0.6f), 0.16f, z}, side);
}

// Flames and smoke count as one system each, so a barrel uses up two. With 5 systems there are
// three barrels and the last has no smoke; with 0 there are none. A fifth barrel would return to
// the first spot.
void buildFires(Engine& e, ArtKit& kit, Object* level, int systems) {
    const Vec3 spots[] = {{3.5f, 0.02f, 5}, {-4, 0.02f, -9}, {8, 0.16f, 18}, {-7.5f, 0.16f, -25}};
    for (int i = 0; i * 2 < systems; ++i) {
        Object* fire = e.createObject("BurningBarrel", level);
        fire->transform().setPosition(spots[i % 4]);
        addPart(e, fire, "Barrel", kit.mesh("cylinder"), kit.material("metal"), {0, 0.45f, 0},
                {0.6f, 0.9f, 0.6f}, {0.3f, 0.25f, 0.22f});
        Object* top = e.createObject("Top", fire);
        top->transform().setLocalPosition({0, 0.9f, 0});
        art::addFlames(*top, kit);
        if (i * 2 + 1 < systems) art::addSmoke(*top, kit);
        auto* light = top->addComponent<Light>();
        light->color = {1.0f, 0.55f, 0.25f};
        light->intensity = 2.2f;
        light->range = 8;
    }
}

// Every third person, starting with number 0, is a survivor and the rest are zombies. From number
// 3 on they stand in rows of five, 2.2 apart, with 3 between rows: number 7 lands at x = 0, z =
// -13.
void buildPeople(Engine& e, ArtKit& kit, Object* parent, int count) {
    static const std::vector<std::string> kSurvivor{"idle", "talk", "walk", "run", "hurt"};
    static const std::vector<std::string> kZombie{"idle", "walk",    "attack", "scream",
                                                  "hurt", "death_1", "run",    "death_2"};
    for (int i = 0; i < count; ++i) {
        bool zombie = i % 3 != 0;
        auto look = zombie ? art::HumanoidLook::zombieLook(i) : art::HumanoidLook::survivor(i);
        Object* body = art::buildHumanoid(e, kit, look, zombie ? "Zombie" : "Survivor", parent);
        // The first three stand in the middle; a crowd spreads along the street.
        Vec3 at =
            i < 3 ? Vec3(float(i == 1) * -2.2f + float(i == 2) * 2.2f, 0.02f, i == 0 ? 1.5f : -0.5f)
                  : Vec3(float(i % 5) * 2.2f - 4.4f, 0.02f, float(i / 5) * 3.0f - 16.0f);
        body->transform().setPosition(at);
        body->transform().setEulerAngles(
            {0, i == 0 ? 180.0f : (i < 3 ? (i == 1 ? 40.0f : -40.0f) : float(i * 47)), 0});
        auto* animator = body->addComponent<Animator>();
        art::addHumanoidStates(*animator, zombie);
        auto* cycler = body->addComponent<SandboxAnimationCycler>();
        // These names have to match states that addHumanoidStates gave the animator, since the
        // cycler fades to them by name.
        cycler->states = zombie ? kZombie : kSurvivor;
        // Staggers the cycles so that neighbours do not change state together; number 5 starts 3.5
        // seconds in.
        cycler->offset = float(i) * 0.7f;
    }
}

void buildLightAndView(Engine& e) {
    Object* sun = e.createObject("Sun");
    sun->transform().setEulerAngles({48, -35, 0});
    auto* light = sun->addComponent<Light>();
    light->type = Light::Type::Directional;
    light->color = {1.0f, 0.92f, 0.8f};
    light->intensity = 1.05f;
    light->shadows = true;

    Object* camera = e.createObject("Main Camera");
    camera->setTag("MainCamera");
    auto* cam = camera->addComponent<Camera>();
    cam->farClip = 300;
    camera->addComponent<OrbitCamera>();
    camera->addComponent<AudioListener>();

    // These settings belong to the renderer service, not to an object of the scene. Fog is
    // complete at 130, well before the far clip at 300, so distant things fade out before they are
    // cut off.
    RenderSettings& s = e.service<Renderer>()->settings();
    s.fogColor = {0.62f, 0.63f, 0.62f};
    s.fogStart = 18;
    s.fogEnd = 130;
    s.skyTop = {0.33f, 0.42f, 0.55f};
    s.ambientSky = {0.45f, 0.48f, 0.55f};
    s.ambientGround = {0.25f, 0.22f, 0.2f};
}

/// Wind blowing down the empty street.
void buildAmbience(Engine& e) {
    auto* wind = e.createObject("Ambience")->addComponent<AudioSource>();
    // May wait until the recipe for this clip is done, and gives null with a warning if the name
    // is unknown.
    wind->clip = SoundLibrary::shared().get("ambient.wind");
    wind->loop = true;
    wind->volume = 0.6f;
}

}  // namespace

void buildSandbox(Engine& engine, const SandboxOptions& options) {
    ArtKit kit;
    Object* level = engine.createObject("Level");
    buildStreet(engine, kit, level);
    buildBuildings(engine, kit, level);
    // Must stay between the houses and the props: props, flames and smoke are also put under
    // Level, and a later call would reach their renderers too.
    markStatic(level);
    buildProps(engine, kit, level, options.props);
    buildFires(engine, kit, level, options.particleSystems);
    buildPeople(engine, kit, engine.createObject("People"), options.humanoids);
    buildLightAndView(engine);
    buildAmbience(engine);
}

void buildSandboxScene(SceneBuild& build) {
    buildSandbox(build.engine(), SandboxOptions{});
}

}  // namespace velkrin::content
