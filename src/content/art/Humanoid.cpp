/*
 * Turns a look into a tree of nodes: a table of fifteen bones gives each joint's place and shape,
 * and the look supplies colours, height and width. A look comes from a plain number through fixed
 * colour lists, and a zombie starts as a survivor whose colours are then replaced or darkened. The
 * builder walks the table once, finding each bone's parent among the nodes already made, and adds
 * eyes and hair when the head exists. No state is kept between calls.
 */
#include "content/art/Humanoid.h"

#include <array>
#include <map>

#include "content/art/ArtKit.h"
#include "platform/core/Engine.h"

namespace velkrin::art {
namespace {

// Alpha passes through unchanged. Nothing is clamped here; the factors used in this file reach at
// most 1, so colours only get darker or stay as they are.
Color shade(const Color& c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

/// One bone: a node at `offset` from its parent and its shape below it.
struct BoneLayout {
    const char* name;
    // An empty parent name means the root node of the body.
    const char* parent;
    // Offsets add up along the chain: the ankle stands at 0.95 - 0.06 - 0.42 - 0.41 = 0.06 m, and
    // the foot's shape reaches down from there to about the ground.
    Vec3 offset;
    // Measured from the joint, not from the middle of the limb. An upper arm spans +0.01 to -0.31
    // while the elbow is at -0.3, so neighbouring shapes overlap slightly and show no gap at the
    // joint.
    Vec3 shapeCenter;
    Vec3 shapeSize;
    // Chooses the colour; Skin also chooses the skin material over the cloth one.
    enum Part { Skin, Shirt, Pants, Shoes } part;
    bool round;
};

// Metres for a 1.8 m body; the left side is -X. Limbs hang down from their joint; parents
// are listed before their children.
constexpr std::array<BoneLayout, 15> kBody{{
    {bones::kPelvis, "", {0, 0.95f, 0}, {0, 0, 0}, {0.36f, 0.2f, 0.22f}, BoneLayout::Pants, false},
    {bones::kTorso,
     bones::kPelvis,
     {0, 0.08f, 0},
     {0, 0.26f, 0},
     {0.42f, 0.5f, 0.24f},
     BoneLayout::Shirt,
     false},
    {bones::kHead,
     bones::kTorso,
     {0, 0.56f, 0},
     {0, 0.13f, 0.01f},
     {0.24f, 0.28f, 0.25f},
     BoneLayout::Skin,
     true},
    {bones::kUpperArmL,
     bones::kTorso,
     {-0.27f, 0.46f, 0},
     {0, -0.15f, 0},
     {0.12f, 0.32f, 0.12f},
     BoneLayout::Shirt,
     false},
    {bones::kLowerArmL,
     bones::kUpperArmL,
     {0, -0.3f, 0},
     {0, -0.13f, 0},
     {0.1f, 0.28f, 0.1f},
     BoneLayout::Skin,
     false},
    {bones::kHandL,
     bones::kLowerArmL,
     {0, -0.27f, 0},
     {0, -0.05f, 0},
     {0.08f, 0.11f, 0.06f},
     BoneLayout::Skin,
     false},
    {bones::kUpperArmR,
     bones::kTorso,
     {0.27f, 0.46f, 0},
     {0, -0.15f, 0},
     {0.12f, 0.32f, 0.12f},
     BoneLayout::Shirt,
     false},
    {bones::kLowerArmR,
     bones::kUpperArmR,
     {0, -0.3f, 0},
     {0, -0.13f, 0},
     {0.1f, 0.28f, 0.1f},
     BoneLayout::Skin,
     false},
    {bones::kHandR,
     bones::kLowerArmR,
     {0, -0.27f, 0},
     {0, -0.05f, 0},
     {0.08f, 0.11f, 0.06f},
     BoneLayout::Skin,
     false},
    {bones::kUpperLegL,
     bones::kPelvis,
     {-0.11f, -0.06f, 0},
     {0, -0.21f, 0},
     {0.16f, 0.44f, 0.17f},
     BoneLayout::Pants,
     false},
    {bones::kLowerLegL,
     bones::kUpperLegL,
     {0, -0.42f, 0},
     {0, -0.2f, 0},
     {0.13f, 0.42f, 0.14f},
     BoneLayout::Pants,
     false},
    {bones::kFootL,
     bones::kLowerLegL,
     {0, -0.41f, 0},
     {0, -0.03f, 0.05f},
     {0.12f, 0.07f, 0.26f},
     BoneLayout::Shoes,
     false},
    {bones::kUpperLegR,
     bones::kPelvis,
     {0.11f, -0.06f, 0},
     {0, -0.21f, 0},
     {0.16f, 0.44f, 0.17f},
     BoneLayout::Pants,
     false},
    {bones::kLowerLegR,
     bones::kUpperLegR,
     {0, -0.42f, 0},
     {0, -0.2f, 0},
     {0.13f, 0.42f, 0.14f},
     BoneLayout::Pants,
     false},
    {bones::kFootR,
     bones::kLowerLegR,
     {0, -0.41f, 0},
     {0, -0.03f, 0.05f},
     {0.12f, 0.07f, 0.26f},
     BoneLayout::Shoes,
     false},
}};

Color partColor(const HumanoidLook& look, BoneLayout::Part part) {
    switch (part) {
        case BoneLayout::Skin:
            return look.skin;
        case BoneLayout::Shirt:
            return look.shirt;
        case BoneLayout::Pants:
            return look.pants;
        case BoneLayout::Shoes:
            return look.shoes;
    }
    // Reached only for a value outside the four enumerators.
    return look.skin;
}

// Eyes and hair hang on the head node, not on its mesh, so `bulk` does not change them and only
// the root's height scale does.
void addFace(Engine& engine, ArtKit& kit, Object* head, const HumanoidLook& look) {
    Color eye = look.zombie ? Color{0.85f, 0.8f, 0.3f} : Color{0.08f, 0.07f, 0.06f};
    for (float side : {-1.0f, 1.0f})
        addPart(engine, head, side < 0 ? "Eye_L" : "Eye_R", kit.mesh("box"),
                kit.material(look.zombie ? "glow" : "plain"), {side * 0.055f, 0.15f, 0.125f},
                {0.04f, 0.03f, 0.02f}, eye);
    addPart(engine, head, "Hair", kit.mesh("rounded"),
            kit.material(look.zombie ? "zombieCloth" : "cloth"), {0, 0.25f, -0.015f},
            {0.26f, 0.09f, 0.27f}, look.hair);
}

}  // namespace

// Each trait cycles at its own pace, so the full look repeats only after 60 variants. Variant 5
// takes skin 1, shirt 16 % 5 = 1, pants 10 % 3 = 1, full hair brightness, height 0.98 and bulk
// 1.04. The number must not be negative, because % keeps the sign and the result indexes the
// arrays.
HumanoidLook HumanoidLook::survivor(int variant) {
    static constexpr Color kSkins[] = {
        {0.87f, 0.7f, 0.57f}, {0.62f, 0.45f, 0.33f}, {0.42f, 0.3f, 0.22f}, {0.93f, 0.78f, 0.66f}};
    static constexpr Color kShirts[] = {{0.24f, 0.37f, 0.55f},
                                        {0.6f, 0.22f, 0.18f},
                                        {0.3f, 0.45f, 0.28f},
                                        {0.75f, 0.68f, 0.45f},
                                        {0.4f, 0.4f, 0.42f}};
    static constexpr Color kPants[] = {
        {0.2f, 0.22f, 0.3f}, {0.35f, 0.3f, 0.22f}, {0.16f, 0.16f, 0.17f}};
    HumanoidLook look;
    look.skin = kSkins[variant % 4];
    look.shirt = kShirts[(variant * 3 + 1) % 5];
    look.pants = kPants[(variant * 2) % 3];
    look.hair = shade(Color{0.3f, 0.2f, 0.12f}, 0.5f + 0.25f * float(variant % 3));
    look.height = 0.94f + 0.04f * float(variant % 4);
    // Halving first makes the build change on every second variant, out of step with the height.
    look.bulk = 0.92f + 0.06f * float((variant / 2) % 3);
    return look;
}

HumanoidLook HumanoidLook::zombieLook(int variant) {
    // The shift by 7 gives a zombie other clothes and build than the survivor of the same number;
    // its skin below is picked by the unshifted number.
    HumanoidLook look = survivor(variant + 7);
    static constexpr Color kRot[] = {
        {0.55f, 0.62f, 0.45f}, {0.5f, 0.55f, 0.5f}, {0.6f, 0.58f, 0.42f}};
    look.skin = kRot[variant % 3];
    look.shirt = shade(look.shirt, 0.55f);
    look.pants = shade(look.pants, 0.7f);
    look.hair = shade(look.hair, 0.6f);
    look.zombie = true;
    return look;
}

Object* buildHumanoid(Engine& engine, ArtKit& kit, const HumanoidLook& look,
                      const std::string& name, Object* parent) {
    Object* root = engine.createObject(name, parent);
    // Scaling the root scales offsets and shapes together, so the table can stay in metres for a
    // body of height 1.
    root->transform().setLocalScale(Vec3(look.height));
    auto skin = kit.material(look.zombie ? "zombieSkin" : "skin");
    auto cloth = kit.material(look.zombie ? "zombieCloth" : "cloth");
    Vec3 bulk{look.bulk, 1, look.bulk};
    // The empty key stands for the root, so the pelvis needs no special case.
    std::map<std::string, Object*> built{{"", root}};
    for (const BoneLayout& entry : kBody) {
        // at() throws when a parent is not built yet, which is why the table's order matters.
        Object* bone = engine.createObject(entry.name, built.at(entry.parent));
        built[entry.name] = bone;
        // Only X follows the bulk, moving shoulders and hips out with the wider torso; the joint
        // heights stay, so the feet keep to the ground.
        bone->transform().setLocalPosition(entry.offset * Vec3(look.bulk, 1, 1));
        bool isSkin = entry.part == BoneLayout::Skin;
        // Hands and feet are too small for a bevel to show: plain boxes, fewer triangles.
        bool small = entry.shapeSize.y < 0.12f;
        // Hands (0.11) and feet (0.07) fall under the limit, while the next shortest shape, the
        // pelvis at 0.2, does not.
        const char* shape = entry.round ? "sphere" : (small ? "box" : "rounded");
        addPart(engine, bone, std::string(entry.name) + "Mesh", kit.mesh(shape),
                isSkin ? skin : cloth, entry.shapeCenter, entry.shapeSize * bulk,
                partColor(look, entry.part));
    }
    addFace(engine, kit, built.at(bones::kHead), look);
    return root;
}

}  // namespace velkrin::art
