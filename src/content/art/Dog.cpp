/*
 * Builds a dog as a tree of named joints with tinted meshes hung under them. The joints carry
 * positions but no scale, so a clip can turn a joint and everything below it follows without
 * distortion. The body holds neck, tail and legs, the neck holds the head, and the head holds the
 * jaw.
 */
#include "content/art/Dog.h"

#include "content/art/ArtKit.h"
#include "platform/core/Engine.h"

namespace velkrin::art {

using namespace dogbones;

namespace {
Object* joint(Engine& e, Object* parent, const char* name, const Vec3& offset) {
    Object* node = e.createObject(name, parent);
    node->transform().setLocalPosition(offset);
    return node;
}
}  // namespace

Object* buildDog(Engine& e, ArtKit& kit, const Color& coat, const std::string& name,
                 Object* parent) {
    // Snout, ears, jaw and legs use the coat at 60 percent brightness.
    Color dark{coat.r * 0.6f, coat.g * 0.6f, coat.b * 0.6f, 1};
    auto fur = kit.material("cloth");
    Object* root = e.createObject(name, parent);
    // The dog clips set the body's position outright around the same height of 0.45, so change
    // both together.
    Object* body = joint(e, root, kBody, {0, 0.45f, 0});
    addPart(e, body, "BodyMesh", kit.mesh("rounded"), fur, {0, 0.05f, 0}, {0.3f, 0.28f, 0.75f},
            coat);
    Object* neck = joint(e, body, kNeck, {0, 0.12f, 0.34f});
    addPart(e, neck, "NeckMesh", kit.mesh("rounded"), fur, {0, 0.06f, 0.04f},
            {0.16f, 0.22f, 0.16f}, coat, {-35, 0, 0});
    Object* head = joint(e, neck, kHead, {0, 0.16f, 0.08f});
    addPart(e, head, "SkullMesh", kit.mesh("rounded"), fur, {0, 0.02f, 0.03f},
            {0.2f, 0.17f, 0.2f}, coat);
    addPart(e, head, "SnoutMesh", kit.mesh("rounded"), fur, {0, 0.0f, 0.16f},
            {0.11f, 0.08f, 0.16f}, dark);
    for (float side : {-1.0f, 1.0f})
        addPart(e, head, "EarMesh", kit.mesh("cone"), fur, {side * 0.07f, 0.12f, 0},
                {0.06f, 0.1f, 0.04f}, dark);
    Object* jaw = joint(e, head, kJaw, {0, -0.04f, 0.1f});
    addPart(e, jaw, "JawMesh", kit.mesh("box"), fur, {0, -0.01f, 0.06f}, {0.09f, 0.03f, 0.13f},
            dark);
    Object* tail = joint(e, body, kTail, {0, 0.12f, -0.37f});
    addPart(e, tail, "TailMesh", kit.mesh("cylinder"), fur, {0, 0.05f, -0.1f},
            {0.05f, 0.25f, 0.05f}, coat, {-60, 0, 0});
    const struct {
        const char* name;
        Vec3 at;
    } legs[] = {{kLegFL, {-0.1f, -0.05f, 0.28f}},
                {kLegFR, {0.1f, -0.05f, 0.28f}},
                {kLegBL, {-0.1f, -0.05f, -0.28f}},
                {kLegBR, {0.1f, -0.05f, -0.28f}}};
    // Leg joints sit at the hip, so legs swing from the top. The hip is at 0.45 - 0.05 = 0.4, and
    // a leg 0.4 long centred 0.2 below it ends at the ground.
    for (const auto& leg : legs) {
        Object* node = joint(e, body, leg.name, leg.at);
        addPart(e, node, "LegMesh", kit.mesh("cylinder"), fur, {0, -0.2f, 0},
                {0.07f, 0.4f, 0.07f}, dark);
    }
    return root;
}

}  // namespace velkrin::art
