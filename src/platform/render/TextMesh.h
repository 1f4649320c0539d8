#pragma once
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace velkrin {

/// Text as a flat mesh in the object's XY plane, read from its front (looking along +Z):
/// floating damage numbers, signs. It fills the MeshRenderer on its object (adding one if
/// needed) with glyph quads over the UI's font atlas, unlit and alpha blended.
class TextMesh : public Component {
public:
    enum class Anchor { UpperLeft, UpperCenter, MiddleLeft, MiddleCenter, LowerCenter };

    const std::string& text() const { return text_; }
    void setText(std::string text);
    Color color() const { return material_->color; }
    void setColor(const Color& c) { material_->color = c; }
    /// Height of one line in metres.
    float characterSize() const { return characterSize_; }
    void setCharacterSize(float metres);
    Anchor anchor = Anchor::MiddleCenter;

    TextMesh();
    void awake() override;
    const Mesh& mesh() const { return *mesh_; }

private:
    void rebuild();
    std::string text_;
    float characterSize_ = 0.25f;
    std::shared_ptr<Mesh> mesh_;
    std::shared_ptr<Material> material_;
};

}  // namespace velkrin
