#include "content/prefabs/weapons/WeaponModels.h"

#include <string>

#include "content/art/ArtKit.h"
#include "content/data/GunCatalog.h"
#include "platform/core/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace velkrin::content {

namespace {

using art::addPart;

/// The eye's height over a view model held at the sights (the rig's aiming pose), and the
/// height a pistol's rear sight is raised to, a little under it.
constexpr float kScopeAxis = 0.082f;
constexpr float kPistolSightTop = 0.068f;

/// The points of a model built with `lift`, moved with it.
GunModelPoints lifted(GunModelPoints points, const Vec3& lift) {
    points.muzzle += lift;
    points.shellEject += lift;
    points.magazineRest += lift;
    return points;
}

/// Adds parts to one model with the gun's own colours.
struct ModelBuilder {
    Engine& e;
    art::ArtKit& kit;
    Object* model;
    Color body;
    Color dark;
    Color wood{0.5f, 0.3f, 0.16f};
    Vec3 lift{0};  // raises every part, to bring a low sight line up to the eye's

    Object* box(const char* name, const Vec3& at, const Vec3& size, const Color& c,
                const Vec3& rot = Vec3(0), const char* material = "metal") {
        return addPart(e, model, name, kit.mesh("rounded"), kit.material(material), at + lift, size,
                       c, rot);
    }
    // Cylinders are made along Y; a barrel lies along Z.
    Object* tube(const char* name, const Vec3& at, float diameter, float length, const Color& c) {
        return addPart(e, model, name, kit.mesh("cylinder"), kit.material("metal"), at + lift,
                       {diameter, length, diameter}, c, {90, 0, 0});
    }
    Object* woodBox(const char* name, const Vec3& at, const Vec3& size, const Vec3& rot = Vec3(0)) {
        return box(name, at, size, wood, rot, "wood");
    }
    /// A square tube along Z of four walls, open down its axis.
    void hollowTube(const std::string& name, const Vec3& at, float width, float length) {
        float wall = width * 0.16f, offset = (width - wall) / 2;
        for (int side = 0; side < 4; ++side) {
            bool vertical = side % 2 == 0;
            float sign = side < 2 ? 1.0f : -1.0f;
            Vec3 place = vertical ? Vec3(0, sign * offset, 0) : Vec3(sign * offset, 0, 0);
            Vec3 size = vertical ? Vec3(width, wall, length) : Vec3(wall, width, length);
            addPart(e, model, name + std::to_string(side), kit.mesh("box"), kit.material("metal"),
                    at + place, size, dark);
        }
    }
    /// The hands on the gun: the right closed round the grip at `gripZ`, the left (for a
    /// two-handed gun) under the fore-end at `foreZ`. Each hand ("HandRight", "HandLeft") has
    /// a palm, four fingers, a thumb and a sleeve's cuff at the wrist; its forearm
    /// ("ArmRight", "ArmLeft") runs from that wrist out of view.
    void hands(float gripZ, float foreZ, bool twoHanded) {
        rightHand(Vec3(0, -0.085f, gripZ) + lift);
        if (twoHanded) leftHand(Vec3(0, -0.05f, foreZ) + lift);
    }
    void rightHand(const Vec3& grip) {
        Object* hand = node("HandRight", grip);
        part(hand, "Palm", "rounded", "skin", {0.027f, 0, -0.008f}, {0.022f, 0.08f, 0.075f});
        // Fingers across the front of the grip, their tips round its far side.
        for (int i = 0; i < 4; ++i) {
            float y = 0.027f - 0.019f * float(i);
            part(hand, "Finger", "box", "skin", {0.004f, y, 0.032f}, {0.048f, 0.016f, 0.02f});
            part(hand, "Fingertip", "box", "skin", {-0.023f, y, 0.02f}, {0.015f, 0.015f, 0.026f});
        }
        part(hand, "Thumb", "box", "skin", {-0.014f, 0.046f, 0.004f}, {0.017f, 0.017f, 0.05f},
             {0, -20, 0});
        arm(*hand, "ArmRight", {0.03f, -0.045f, -0.055f}, {65, -8, 0}, 0.2f);
    }
    void leftHand(const Vec3& fore) {
        Object* hand = node("HandLeft", fore);
        part(hand, "Palm", "rounded", "skin", {-0.004f, -0.005f, 0}, {0.064f, 0.022f, 0.085f});
        // Fingers up the fore-end's right side, the thumb along its left.
        for (int i = 0; i < 4; ++i)
            part(hand, "Finger", "box", "skin", {0.034f, 0.022f, -0.03f + 0.02f * float(i)},
                 {0.016f, 0.05f, 0.017f});
        part(hand, "Thumb", "box", "skin", {-0.036f, 0.018f, 0.006f}, {0.016f, 0.04f, 0.05f});
        arm(*hand, "ArmLeft", {-0.025f, -0.02f, -0.06f}, {62, 25, 0}, 0.24f);
    }
    /// The cuff at `wrist` (in the hand's space) and a forearm of `halfLength` running back
    /// from it along the axis `rotation` turns the arm's length to.
    void arm(Object& hand, const char* name, const Vec3& wrist, const Vec3& rotation,
             float halfLength) {
        Vec3 back = -(math::fromEuler(rotation) * Vec3(0, 1, 0));
        part(&hand, "Cuff", "cylinder", "cloth", wrist + back * 0.02f, {0.085f, 0.05f, 0.085f},
             rotation, kCuff);
        Vec3 at = hand.transform().localPosition() + wrist + back * halfLength;
        part(model, name, "capsule", "cloth", at, {0.07f, halfLength, 0.07f}, rotation, kSleeve);
    }
    Object* node(const char* name, const Vec3& at) {
        Object* o = e.createObject(name, model);
        o->transform().setLocalPosition(at);
        return o;
    }
    void part(Object* parent, const std::string& name, const char* mesh, const char* material,
              const Vec3& at, const Vec3& size, const Vec3& rot = Vec3(0), const Color& c = kSkin) {
        addPart(e, parent, name, kit.mesh(mesh), kit.material(material), at, size, c, rot);
    }
    static constexpr Color kSkin{0.86f, 0.66f, 0.52f};
    static constexpr Color kSleeve{0.22f, 0.26f, 0.2f};
    static constexpr Color kCuff{0.17f, 0.2f, 0.15f};
};

/// How far the M4's body sits below where the rifles' usually does: its sights stand on
/// risers above the rail, and down them the body stays low in the view.
constexpr float kM4BodyDrop = 0.045f;

/// The M4's iron sights: a rear aperture ring round the eye line and a front post whose tip
/// meets that line between two guard wings, so the aim point sits on the post inside the
/// ring. They are placed by the eye line, whatever the body's drop.
void m4Sights(ModelBuilder& m, float railTop) {
    const Vec3 unlift = -m.lift;
    const float eye = kScopeAxis, opening = 0.008f, bar = 0.004f, rearZ = -0.05f;
    auto part = [&](const char* name, const Vec3& at, const Vec3& size) {
        m.box(name, at + unlift, size, m.dark);
    };
    part("RearRingTop", {0, eye + opening + bar / 2, rearZ}, {2 * (opening + bar), bar, 0.01f});
    part("RearRingBottom", {0, eye - opening - bar / 2, rearZ}, {2 * (opening + bar), bar, 0.01f});
    for (float side : {-1.0f, 1.0f})
        part("RearRingSide", {side * (opening + bar / 2), eye, rearZ}, {bar, 2 * opening, 0.01f});
    float riserTop = eye - opening - bar, riserFoot = railTop + m.lift.y;
    // Two thin legs, so the ground shows between them under the ring.
    for (float side : {-1.0f, 1.0f})
        part("RearRiser", {side * (opening + bar / 2), (riserTop + riserFoot) / 2, rearZ},
             {bar, riserTop - riserFoot, 0.012f});

    const float frontZ = 0.44f, postTip = eye - 0.001f, postFoot = 0.058f;
    part("FrontPost", {0, (postTip + postFoot) / 2, frontZ}, {0.004f, postTip - postFoot, 0.006f});
    for (float side : {-1.0f, 1.0f})
        part("FrontWing", {side * 0.011f, (eye + 0.002f + postFoot) / 2, frontZ},
             {0.004f, eye + 0.002f - postFoot, 0.008f});
    float baseFoot = 0.012f + m.lift.y;  // on the barrel
    part("FrontBase", {0, (postFoot + baseFoot) / 2, frontZ}, {0.012f, postFoot - baseFoot, 0.012f});
}

GunModelPoints rifle(ModelBuilder& m, bool kalashnikov) {
    if (!kalashnikov) m.lift.y = -kM4BodyDrop;
    m.box("Receiver", {0, 0, 0}, {0.06f, 0.08f, 0.32f}, m.body);
    m.tube("Barrel", {0, 0.012f, 0.36f}, 0.022f, 0.34f, m.dark);
    m.tube("Muzzle", {0, 0.012f, 0.54f}, 0.03f, 0.05f, m.dark);
    m.box("Grip", {0, -0.08f, -0.08f}, {0.034f, 0.1f, 0.05f}, m.dark, {-15, 0, 0});
    if (kalashnikov) {
        m.box("FrontSight", {0, 0.05f, 0.46f}, {0.01f, 0.05f, 0.012f}, m.dark);
        m.woodBox("Handguard", {0, 0.0f, 0.25f}, {0.058f, 0.062f, 0.2f});
        m.woodBox("Stock", {0, -0.035f, -0.28f}, {0.045f, 0.08f, 0.24f}, {6, 0, 0});
        m.box("Magazine", {0, -0.1f, 0.07f}, {0.036f, 0.15f, 0.07f}, m.dark, {18, 0, 0});
        m.box("MagazineCurve", {0, -0.19f, 0.1f}, {0.034f, 0.07f, 0.064f}, m.dark, {36, 0, 0});
    } else {
        m.box("Handguard", {0, 0.005f, 0.25f}, {0.062f, 0.066f, 0.2f}, m.dark);
        m.box("Rail", {0, 0.055f, 0.06f}, {0.024f, 0.025f, 0.26f}, m.dark);
        m4Sights(m, 0.0675f);
        m.box("StockTube", {0, 0.0f, -0.22f}, {0.03f, 0.03f, 0.14f}, m.dark);
        m.box("Stock", {0, -0.02f, -0.31f}, {0.045f, 0.085f, 0.1f}, m.body);
        m.box("Magazine", {0, -0.1f, 0.07f}, {0.034f, 0.15f, 0.07f}, m.dark, {8, 0, 0});
    }
    m.hands(-0.08f, 0.24f, true);
    return lifted({{0, 0.012f, 0.58f}, {0.035f, 0.03f, 0.04f}, {0, -0.1f, 0.07f}, true}, m.lift);
}

GunModelPoints sniper(ModelBuilder& m) {
    m.box("Receiver", {0, 0, 0}, {0.06f, 0.08f, 0.36f}, m.body);
    m.tube("Barrel", {0, 0.014f, 0.48f}, 0.024f, 0.62f, m.dark);
    // The scope is hollow, so the eye looks down its axis through the tinted front lens.
    m.hollowTube("Scope", {0, kScopeAxis, 0.02f}, 0.046f, 0.34f);
    m.hollowTube("ScopeBellFront", {0, kScopeAxis, 0.2f}, 0.06f, 0.06f);
    Object* lens = addPart(m.e, m.model, "ScopeLens", m.kit.mesh("cylinder"),
                           m.kit.material("glass"), {0, kScopeAxis, 0.232f},
                           {0.052f, 0.005f, 0.052f}, Color{0.4f, 0.6f, 0.9f}, {90, 0, 0});
    Material& glass = lens->getComponent<MeshRenderer>()->material();
    glass.blend = BlendMode::AlphaBlend;
    glass.color.a = 0.3f;
    m.box("MountFront", {0, 0.05f, 0.1f}, {0.02f, 0.03f, 0.02f}, m.dark);
    m.box("MountRear", {0, 0.05f, -0.06f}, {0.02f, 0.03f, 0.02f}, m.dark);
    m.box("Bolt", {0.045f, 0.02f, -0.06f}, {0.05f, 0.014f, 0.014f}, m.dark);
    m.box("Grip", {0, -0.08f, -0.1f}, {0.034f, 0.1f, 0.05f}, m.dark, {-15, 0, 0});
    m.box("Stock", {0, -0.03f, -0.33f}, {0.05f, 0.1f, 0.3f}, m.body, {4, 0, 0});
    m.box("CheekRest", {0, 0.03f, -0.3f}, {0.045f, 0.03f, 0.16f}, m.body);
    m.box("Magazine", {0, -0.07f, 0.06f}, {0.036f, 0.07f, 0.07f}, m.dark);
    m.box("Bipod", {0, -0.04f, 0.5f}, {0.02f, 0.03f, 0.04f}, m.dark);
    m.hands(-0.1f, 0.28f, true);
    return {{0, 0.014f, 0.8f}, {0.035f, 0.03f, 0.0f}, {0, -0.07f, 0.06f}, true};
}

GunModelPoints shotgun(ModelBuilder& m) {
    m.box("Receiver", {0, 0, 0}, {0.062f, 0.085f, 0.26f}, m.body);
    m.tube("Barrel", {0, 0.022f, 0.38f}, 0.03f, 0.52f, m.dark);
    m.tube("TubeMagazine", {0, -0.018f, 0.32f}, 0.026f, 0.42f, m.dark);
    m.woodBox("Pump", {0, -0.02f, 0.27f}, {0.056f, 0.052f, 0.15f});
    m.box("Bead", {0, 0.042f, 0.63f}, {0.01f, 0.01f, 0.01f}, Color{0.9f, 0.85f, 0.6f});
    m.woodBox("Grip", {0, -0.07f, -0.1f}, {0.04f, 0.09f, 0.06f}, {-20, 0, 0});
    m.woodBox("Stock", {0, -0.05f, -0.27f}, {0.05f, 0.1f, 0.26f}, {8, 0, 0});
    m.hands(-0.09f, 0.27f, true);
    return {{0, 0.022f, 0.65f}, {0.04f, 0.03f, 0.02f}, {0, -0.1f, 0.06f}, false};
}

GunModelPoints smg(ModelBuilder& m) {
    m.box("Receiver", {0, 0, 0}, {0.055f, 0.075f, 0.26f}, m.body);
    m.box("Handguard", {0, -0.006f, 0.16f}, {0.06f, 0.06f, 0.1f}, m.dark);
    m.tube("Barrel", {0, 0.01f, 0.24f}, 0.02f, 0.08f, m.dark);
    m.tube("DrumSight", {0, 0.055f, -0.07f}, 0.03f, 0.03f, m.dark);
    m.box("FrontSightRing", {0, 0.05f, 0.17f}, {0.03f, 0.03f, 0.01f}, m.dark);
    m.box("Magazine", {0, -0.1f, 0.06f}, {0.03f, 0.15f, 0.045f}, m.dark, {20, 0, 0});
    m.box("Grip", {0, -0.075f, -0.07f}, {0.032f, 0.09f, 0.045f}, m.dark, {-15, 0, 0});
    m.box("StockRodLeft", {-0.02f, 0.0f, -0.2f}, {0.008f, 0.008f, 0.16f}, m.dark);
    m.box("StockRodRight", {0.02f, 0.0f, -0.2f}, {0.008f, 0.008f, 0.16f}, m.dark);
    m.box("ButtPlate", {0, -0.015f, -0.28f}, {0.05f, 0.07f, 0.015f}, m.dark);
    m.hands(-0.07f, 0.15f, true);
    return {{0, 0.01f, 0.29f}, {0.032f, 0.025f, 0.03f}, {0, -0.1f, 0.06f}, true};
}

/// The backup pistol: a plain service pistol.
GunModelPoints pistol(ModelBuilder& m) {
    m.lift.y = kPistolSightTop - 0.05f;
    m.box("Slide", {0, 0.022f, 0.05f}, {0.034f, 0.038f, 0.2f}, m.body);
    m.box("Frame", {0, -0.008f, 0.04f}, {0.031f, 0.026f, 0.17f}, m.dark);
    m.box("TriggerGuard", {0, -0.035f, 0.035f}, {0.01f, 0.025f, 0.05f}, m.dark);
    m.tube("Barrel", {0, 0.022f, 0.15f}, 0.014f, 0.012f, Color{0.05f, 0.05f, 0.05f});
    m.box("RearSight", {0, 0.045f, -0.04f}, {0.026f, 0.01f, 0.01f}, m.dark);
    m.box("Grip", {0, -0.065f, -0.025f}, {0.034f, 0.1f, 0.05f}, m.dark, {-14, 0, 0});
    m.box("Magazine", {0, -0.1f, -0.032f}, {0.028f, 0.03f, 0.042f}, m.dark, {-14, 0, 0});
    m.hands(-0.03f, 0, false);
    return lifted({{0, 0.022f, 0.16f}, {0.025f, 0.03f, 0.05f}, {0, -0.1f, -0.032f}, true}, m.lift);
}

/// The M1911: a long, slim slide with a hammer at its back, wooden grip panels and a grip
/// safety, steeply raked.
GunModelPoints m1911(ModelBuilder& m) {
    m.lift.y = kPistolSightTop - 0.049f;
    m.box("Slide", {0, 0.024f, 0.06f}, {0.03f, 0.034f, 0.23f}, m.body);
    m.box("SlideGrooves", {0, 0.024f, -0.03f}, {0.032f, 0.026f, 0.04f}, m.dark);
    m.box("Frame", {0, -0.006f, 0.05f}, {0.028f, 0.024f, 0.19f}, m.body);
    m.box("TriggerGuard", {0, -0.034f, 0.04f}, {0.008f, 0.022f, 0.045f}, m.dark);
    m.tube("Bushing", {0, 0.024f, 0.178f}, 0.018f, 0.01f, m.dark);
    m.box("Hammer", {0, 0.03f, -0.063f}, {0.01f, 0.022f, 0.012f}, m.dark, {-30, 0, 0});
    m.box("GripSafety", {0, -0.012f, -0.058f}, {0.024f, 0.03f, 0.012f}, m.body, {-18, 0, 0});
    m.box("RearSight", {0, 0.045f, -0.045f}, {0.022f, 0.008f, 0.01f}, m.dark);
    m.box("FrontSight", {0, 0.045f, 0.165f}, {0.006f, 0.008f, 0.01f}, m.dark);
    m.woodBox("Grip", {0, -0.065f, -0.03f}, {0.036f, 0.105f, 0.05f}, {-18, 0, 0});
    m.box("Magazine", {0, -0.118f, -0.044f}, {0.026f, 0.012f, 0.04f}, m.dark, {-18, 0, 0});
    m.hands(-0.035f, 0, false);
    return lifted({{0, 0.024f, 0.18f}, {0.022f, 0.03f, 0.05f}, {0, -0.118f, -0.044f}, true},
                  m.lift);
}

/// The FNP: a squared slide with cuts at the back, a polymer frame with an accessory rail, a
/// large trigger guard and a magazine with a wide base plate.
GunModelPoints fnp(ModelBuilder& m) {
    m.lift.y = kPistolSightTop - 0.054f;
    m.box("Slide", {0, 0.024f, 0.048f}, {0.036f, 0.04f, 0.19f}, m.body);
    for (int cut = 0; cut < 3; ++cut)
        m.box("SlideCut", {0, 0.024f, -0.03f + 0.012f * static_cast<float>(cut)},
              {0.038f, 0.03f, 0.004f}, m.dark);
    m.box("Frame", {0, -0.01f, 0.045f}, {0.033f, 0.03f, 0.17f}, m.dark);
    m.box("Rail", {0, -0.03f, 0.1f}, {0.024f, 0.012f, 0.05f}, m.dark);
    m.box("TriggerGuard", {0, -0.04f, 0.035f}, {0.012f, 0.03f, 0.06f}, m.dark);
    m.tube("Barrel", {0, 0.026f, 0.145f}, 0.016f, 0.01f, Color{0.05f, 0.05f, 0.05f});
    m.box("RearSight", {0, 0.048f, -0.035f}, {0.028f, 0.012f, 0.012f}, m.dark);
    m.box("FrontSight", {0, 0.048f, 0.13f}, {0.008f, 0.01f, 0.01f}, m.dark);
    m.box("Grip", {0, -0.068f, -0.022f}, {0.036f, 0.1f, 0.054f}, m.dark, {-12, 0, 0});
    m.box("Magazine", {0, -0.122f, -0.034f}, {0.034f, 0.012f, 0.056f}, m.dark, {-12, 0, 0});
    m.hands(-0.028f, 0, false);
    return lifted({{0, 0.026f, 0.15f}, {0.025f, 0.032f, 0.05f}, {0, -0.12f, -0.034f}, true},
                  m.lift);
}

GunModelPoints grenade(ModelBuilder& m) {
    addPart(m.e, m.model, "Body", m.kit.mesh("sphere"), m.kit.material("metal"), {0, 0, 0.05f},
            {0.075f, 0.09f, 0.075f}, m.body);
    m.box("Lever", {0.0f, 0.05f, 0.05f}, {0.016f, 0.03f, 0.06f}, m.dark, {0, 0, 0});
    m.tube("PinRing", {0.03f, 0.055f, 0.05f}, 0.025f, 0.004f, Color{0.7f, 0.7f, 0.7f});
    m.hands(0.02f, 0, false);
    return {{0, 0, 0.1f}, {0, 0, 0}, {0, 0, 0}, false};
}

}  // namespace

GunModelPoints buildGunModel(Engine& engine, art::ArtKit& kit, Object& weapon, const GunSpec& gun) {
    Object* model = engine.createObject("Model", &weapon);
    Color tint{gun.tint[0], gun.tint[1], gun.tint[2]};
    Color dark{tint.r * 0.55f + 0.03f, tint.g * 0.55f + 0.03f, tint.b * 0.55f + 0.03f};
    if (gun.name == "AK47") dark = {0.2f, 0.2f, 0.21f};
    ModelBuilder m{engine, kit, model, gun.name == "AK47" ? Color{0.26f, 0.26f, 0.27f} : tint,
                   dark};
    if (gun.kind == "sniper") return sniper(m);
    if (gun.kind == "shotgun") return shotgun(m);
    if (gun.kind == "smg") return smg(m);
    if (gun.name == "M1911") return m1911(m);
    if (gun.name == "FNP") return fnp(m);
    if (gun.kind == "pistol") return pistol(m);
    if (gun.kind == "grenade") return grenade(m);
    if (gun.kind == "rifle") return rifle(m, gun.name == "AK47");
    return {};
}

}  // namespace velkrin::content
