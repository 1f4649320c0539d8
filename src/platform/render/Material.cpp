/*
 * Numbers materials and finds their colour properties by name, through one lookup that the setter,
 * the getter and the query share.
 */
#include "platform/render/Material.h"

#include <atomic>

namespace velkrin {
namespace {

uint32_t nextMaterialId() {
    static std::atomic<uint32_t> next{1};
    return next++;
}

}  // namespace

Material::Material(std::string name) : name_(std::move(name)), id_(nextMaterialId()) {}

// A copy needs its own id: draws sort by id but runs compare pointers, so two materials under one
// id could interleave and split runs. The texture stays shared. A new field must be added to this
// list, or copies get its default.
Material::Material(const Material& other)
    : color(other.color),
      tint(other.tint),
      emission(other.emission),
      rim(other.rim),
      texture(other.texture),
      textureScale(other.textureScale),
      blend(other.blend),
      lit(other.lit),
      doubleSided(other.doubleSided),
      castsShadows(other.castsShadows),
      name_(other.name_ + " (Instance)"),
      id_(nextMaterialId()) {}

Color* Material::property(std::string_view name) {
    if (name == "_Color") return &color;
    if (name == "_TintColor") return &tint;
    if (name == "_EmissionColor") return &emission;
    return nullptr;
}

void Material::setColor(std::string_view name, const Color& value) {
    if (Color* c = property(name)) *c = value;
}

Color Material::getColor(std::string_view name) const {
    const Color* c = const_cast<Material*>(this)->property(name);
    return c ? *c : Color::white();
}

bool Material::hasProperty(std::string_view name) const {
    return const_cast<Material*>(this)->property(name) != nullptr;
}

}  // namespace velkrin
