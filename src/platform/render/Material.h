#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/image/Image.h"
#include "platform/math/Math.h"

namespace velkrin {

/// How a surface meets what is behind it. Opaque surfaces are drawn first, front to back;
/// blended ones after them, back to front, without writing depth.
enum class BlendMode { Opaque, AlphaBlend, Additive };

/// The look of a surface: colour, texture, tint, emission and blending. The colour seen is
/// colour x tint x texture x vertex colour, lit unless `lit` is off, plus the emission and
/// the rim.
/// Many renderers share one material; `MeshRenderer::material()` gives a renderer its own.
class Material {
public:
    explicit Material(std::string name = {});
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    const std::string& name() const { return name_; }
    /// A number unique to this material, for sorting draws by state.
    uint32_t id() const { return id_; }

    Color color = Color::white();
    /// The particle and effect tint ("_TintColor"); multiplies the colour.
    Color tint = Color::white();
    /// Light the surface gives off itself ("_EmissionColor"); alpha is unused.
    Color emission = Color::clear();
    /// Light along the silhouette, strongest where the surface turns away from the eye: it
    /// keeps a figure readable against a dark scene without a light of its own. Black: none.
    Color rim = Color::black();
    std::shared_ptr<const Image> texture;
    /// Texture repeats across the surface's texture coordinates.
    Vec2 textureScale{1, 1};
    BlendMode blend = BlendMode::Opaque;
    bool lit = true;
    bool doubleSided = false;
    bool castsShadows = true;

    /// Colour properties by their shader names: "_Color", "_TintColor", "_EmissionColor".
    /// Unknown names are ignored on set and read as white.
    void setColor(std::string_view property, const Color& value);
    Color getColor(std::string_view property) const;
    bool hasProperty(std::string_view property) const;

private:
    Color* property(std::string_view name);
    std::string name_;
    uint32_t id_;
};

}  // namespace velkrin
