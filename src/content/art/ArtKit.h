#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/math/Math.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace velkrin {
class Object;
class Engine;
class Light;
}  // namespace velkrin

namespace velkrin::art {

/// The shared meshes and materials of one build: everything made once and handed out by
/// name, so that alike props share mesh and material and are drawn instanced.
class ArtKit {
public:
    /// Unit meshes: "box", "rounded", "sphere", "cylinder", "cone", "capsule", "plane".
    std::shared_ptr<Mesh> mesh(const std::string& name);
    /// A mesh made by `make` on first request.
    std::shared_ptr<Mesh> mesh(const std::string& name,
                               const std::function<std::shared_ptr<Mesh>()>& make);
    /// Materials of the style: "ground", "asphalt", "brick", "concrete", "wood", "metal",
    /// "skin", "cloth", "plain", "glass", "lamp", "fire", "smoke", "flash"; a zombie's
    /// "zombieSkin" and "zombieCloth" (with a rim light); "glow" (unlit, its tint shows as it
    /// is: a zombie's eyes, a lit panel that must not burn out white as "lamp" does).
    std::shared_ptr<Material> material(const std::string& name);

private:
    std::shared_ptr<Material> makeMaterial(const std::string& name);
    std::map<std::string, std::shared_ptr<Mesh>> meshes_;
    std::map<std::string, std::shared_ptr<Material>> materials_;
};

/// A child object named `name` under `parent` carrying a mesh renderer: placed at
/// `position` (Euler `rotation` degrees), the mesh scaled to `size` and tinted.
Object* addPart(Engine& engine, Object* parent, const std::string& name, std::shared_ptr<Mesh> mesh,
                std::shared_ptr<Material> material, const Vec3& position, const Vec3& size,
                const Color& tint = Color::white(), const Vec3& rotation = Vec3(0));

/// A point light in a child "Glow" of `parent` at `position`: the glow of a fire, a lamp, a
/// warning light.
Light* addGlow(Engine& engine, Object* parent, const Vec3& position, const Color& color,
               float intensity, float range);

}  // namespace velkrin::art
