/*
 * Makes the meshes and materials of the art style and assembles them into scene objects. An ArtKit
 * looks a name up in its map, builds the entry on the first request and returns the same shared
 * object from then on. Painted pictures go through the texture cache, so different materials, and
 * different kits, can use one picture. addPart puts a mesh and a material on a new child object,
 * and addGlow does the same for a point light.
 */
#include "content/art/ArtKit.h"

#include "content/art/Primitives.h"
#include "content/art/TextureCache.h"
#include "content/art/Textures.h"
#include "platform/core/Engine.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"

namespace velkrin::art {
namespace {

/// The kit's procedural picture `name` at `size` pixels, shared and kept by the texture cache.
std::shared_ptr<const Image> picture(const std::string& name, std::shared_ptr<Image> (*paint)(int),
                                     int size) {
    return TextureCache::get(name, size, [&] { return paint(size); });
}

/// `pictureName` names the painted picture, shared by the materials that use the same one.
std::shared_ptr<Material> textured(const std::string& name, std::shared_ptr<Image> (*paint)(int),
                                   int size, const Color& color, float repeat,
                                   const std::string& pictureName = {}) {
    auto m = std::make_shared<Material>(name);
    m->texture = picture(pictureName.empty() ? name : pictureName, paint, size);
    m->color = color;
    m->textureScale = {repeat, repeat};
    return m;
}

// Material for particles: a soft dot, unlit and without shadows. Its colour goes into the tint,
// and the blend mode decides whether it brightens or covers what lies behind.
std::shared_ptr<Material> effect(const std::string& name, BlendMode blend, const Color& tint) {
    auto m = std::make_shared<Material>(name);
    m->blend = blend;
    m->lit = false;
    m->tint = tint;
    m->castsShadows = false;
    m->texture = picture("softDot", textures::softDot, 32);
    return m;
}

std::shared_ptr<Material> solid(const std::string& name, const Color& color, const Color& emission,
                                bool lit) {
    auto m = std::make_shared<Material>(name);
    m->color = color;
    m->emission = emission;
    m->lit = lit;
    return m;
}

/// A zombie's skin or clothes: a cold rim along the silhouette keeps it readable in the dark.
std::shared_ptr<Material> zombieSurface(const std::string& name) {
    constexpr Color kZombieRim{0.32f, 0.36f, 0.32f};
    bool skin = name == "zombieSkin";
    // Uses the same picture, size and repeat as the plain "skin" or "cloth" material, so a zombie
    // surface differs from those just by its rim.
    auto m = textured(name, skin ? textures::skin : textures::cloth, 64, Color::white(),
                      skin ? 1.0f : 2.0f, skin ? "skin" : "cloth");
    m->rim = kZombieRim;
    return m;
}

}  // namespace

std::shared_ptr<Mesh> ArtKit::mesh(const std::string& name) {
    // Names not listed end in the box, including "box" itself. A misspelt name therefore gives a
    // box and is stored under that spelling.
    return mesh(name, [&]() -> std::shared_ptr<Mesh> {
        if (name == "rounded") return primitives::roundedBox({1, 1, 1}, 0.18f);
        if (name == "sphere") return primitives::sphere(0.5f, 10, 6);
        if (name == "cylinder") return primitives::cylinder(0.5f, 1, 10);
        if (name == "cone") return primitives::cone(0.5f, 1, 10);
        if (name == "capsule") return primitives::capsule(0.5f, 2, 10);
        if (name == "plane") return primitives::plane(1, 1);
        return primitives::box();
    });
}

std::shared_ptr<Mesh> ArtKit::mesh(const std::string& name,
                                   const std::function<std::shared_ptr<Mesh>()>& make) {
    // The first maker for a name wins, and later ones for that name aren't called, so different
    // shapes need different names. If the maker returns null the slot stays empty and the next
    // request tries again. References into a std::map survive insertions, so a maker may itself
    // ask the kit for other meshes.
    auto& slot = meshes_[name];
    if (!slot) slot = make();
    return slot;
}

std::shared_ptr<Material> ArtKit::material(const std::string& name) {
    auto& slot = materials_[name];
    // Users of one name share one material object, so changing it changes them all. Colour a
    // single part through its renderer's tint instead.
    if (!slot) slot = makeMaterial(name);
    return slot;
}

std::shared_ptr<Material> ArtKit::makeMaterial(const std::string& name) {
    // The last number of the textured materials is the texture repeat, the same in both
    // directions.
    if (name == "ground")
        return textured(name, textures::noiseGround, 128, {0.52f, 0.5f, 0.42f}, 0.12f);
    if (name == "asphalt")
        return textured(name, textures::asphalt, 128, {0.34f, 0.34f, 0.36f}, 0.2f);
    if (name == "brick") return textured(name, textures::brick, 128, {0.85f, 0.62f, 0.52f}, 0.3f);
    if (name == "concrete")
        return textured(name, textures::concrete, 128, {0.72f, 0.71f, 0.68f}, 0.25f);
    if (name == "wood") return textured(name, textures::wood, 128, {0.75f, 0.58f, 0.4f}, 0.8f);
    if (name == "metal") return textured(name, textures::metal, 128, {0.62f, 0.64f, 0.66f}, 0.7f);
    if (name == "skin") return textured(name, textures::skin, 64, Color::white(), 1.0f);
    if (name == "cloth") return textured(name, textures::cloth, 64, Color::white(), 2.0f);
    if (name == "zombieSkin" || name == "zombieCloth") return zombieSurface(name);
    if (name == "glow") return solid(name, Color::white(), Color::clear(), false);
    if (name == "glass") return solid(name, {0.16f, 0.2f, 0.24f}, {0.05f, 0.06f, 0.07f}, true);
    if (name == "lamp") return solid(name, {1.0f, 0.9f, 0.7f}, {1.0f, 0.85f, 0.55f}, false);
    // Fire and flash add light to the picture behind them, while smoke, rain and snow are mixed
    // over it.
    if (name == "fire") return effect(name, BlendMode::Additive, {1.0f, 0.55f, 0.2f, 1});
    if (name == "flash") return effect(name, BlendMode::Additive, {1.0f, 0.8f, 0.45f, 1});
    if (name == "smoke") return effect(name, BlendMode::AlphaBlend, {0.35f, 0.34f, 0.33f, 1});
    if (name == "rain") return effect(name, BlendMode::AlphaBlend, {0.7f, 0.75f, 0.85f, 1});
    if (name == "snow") return effect(name, BlendMode::AlphaBlend, {1, 1, 1, 1});
    // Any other name, such as "plain", gets a material with default settings.
    return std::make_shared<Material>(name);
}

Object* addPart(Engine& engine, Object* parent, const std::string& name, std::shared_ptr<Mesh> mesh,
                std::shared_ptr<Material> material, const Vec3& position, const Vec3& size,
                const Color& tint, const Vec3& rotation) {
    Object* part = engine.createObject(name, parent);
    Transform& t = part->transform();
    t.setLocalPosition(position);
    t.setLocalEulerAngles(rotation);
    // The kit's meshes are of unit size, so for a box the scale is also its size in the parent's
    // space. The scale sits on the part itself, and children hung under the part would inherit it.
    t.setLocalScale(size);
    auto* r = part->addComponent<MeshRenderer>(std::move(mesh), std::move(material));
    // The tint belongs to the renderer, which lets parts of different colours share one material.
    r->setTint(tint);
    return part;
}

// Returns the light so that the caller can go on adjusting it.
Light* addGlow(Engine& engine, Object* parent, const Vec3& position, const Color& color,
               float intensity, float range) {
    Object* glow = engine.createObject("Glow", parent);
    glow->transform().setLocalPosition(position);
    auto* light = glow->addComponent<Light>();
    light->type = Light::Type::Point;
    light->color = color;
    light->intensity = intensity;
    light->range = range;
    return light;
}

}  // namespace velkrin::art
