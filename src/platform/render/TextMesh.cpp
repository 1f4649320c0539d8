/*
 * Lays text out in font pixels and turns each glyph into a textured quad in metres. The mesh and
 * material are made once and handed to the object's MeshRenderer in awake; later changes refill
 * the same mesh in place, so nothing has to be set again.
 */
#include "platform/render/TextMesh.h"

#include "platform/core/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/text/FontCache.h"
#include "platform/text/TextLayout.h"

namespace velkrin {
namespace {

// Sets how finely glyphs are rasterised, not how large the text is: rebuild divides by the line
// height.
constexpr float kFontPixels = 48;

// The point of the layout, in pixels from its top left with y down, that lands on the object's
// origin.
Vec2 anchorOffset(TextMesh::Anchor anchor, const TextLayout& layout) {
    float w = layout.width, h = layout.height;
    switch (anchor) {
        case TextMesh::Anchor::UpperLeft:
            return {0, 0};
        case TextMesh::Anchor::UpperCenter:
            return {w / 2, 0};
        case TextMesh::Anchor::MiddleLeft:
            return {0, h / 2};
        case TextMesh::Anchor::MiddleCenter:
            return {w / 2, h / 2};
        case TextMesh::Anchor::LowerCenter:
            return {w / 2, h};
    }
    return {0, 0};
}

}  // namespace

// Each text owns its material, so setColor recolours this text alone and needs no rebuild.
TextMesh::TextMesh()
    : mesh_(std::make_shared<Mesh>("text")), material_(std::make_shared<Material>("text")) {
    material_->lit = false;
    material_->blend = BlendMode::AlphaBlend;
    material_->castsShadows = false;
}

void TextMesh::setText(std::string text) {
    text_ = std::move(text);
    rebuild();
}

void TextMesh::setCharacterSize(float metres) {
    characterSize_ = metres;
    rebuild();
}

void TextMesh::awake() {
    auto* r = object().getComponent<MeshRenderer>();
    if (!r) r = object().addComponent<MeshRenderer>();
    r->castShadows = false;
    r->setMesh(mesh_);
    r->setSharedMaterial(material_);
    rebuild();
}

// Before awake there is no renderer to ask, so the mesh stays empty and awake builds it from the
// stored text. The anchor is read here, so a change to it shows at the next rebuild.
void TextMesh::rebuild() {
    Renderer* renderer = awoken() ? engine().findService<Renderer>() : nullptr;
    Font* font = renderer ? renderer->fonts().get(FontStyle::Regular, kFontPixels) : nullptr;
    mesh_->vertices.clear();
    mesh_->indices.clear();
    if (font) {
        TextBox box;
        TextLayout layout = layoutText(*font, text_, box);
        const Image& atlas = font->atlas();
        // The atlas lives with the renderer's fonts: an owner-less handle to it.
        material_->texture = std::shared_ptr<const Image>(std::shared_ptr<void>(), &atlas);
        // Metres per font pixel: a line height of 60 pixels and a character size of 0.25 give
        // 1/240, so a glyph 24 pixels wide becomes 0.1 m.
        float scale = characterSize_ / font->lineHeight();
        Vec2 origin = anchorOffset(anchor, layout);
        Vec2 texel{1.0f / float(atlas.width), 1.0f / float(atlas.height)};
        for (const PlacedGlyph& g : layout.glyphs) {
            float x0 = (g.x0 - origin.x) * scale, x1 = (g.x1 - origin.x) * scale;
            // The layout's y runs down and the mesh's runs up, hence the swapped subtraction.
            float y0 = (origin.y - g.y0) * scale, y1 = (origin.y - g.y1) * scale;
            float u0 = float(g.atlasX) * texel.x, u1 = float(g.atlasX + g.width) * texel.x;
            float v0 = float(g.atlasY) * texel.y, v1 = float(g.atlasY + g.height) * texel.y;
            auto base = uint32_t(mesh_->vertices.size());
            Vec3 n{0, 0, -1};
            // Lower left, upper left, upper right, lower right: clockwise for a viewer looking
            // along +Z, the front winding GlFrame sets.
            mesh_->vertices.push_back({{x0, y1, 0}, n, {u0, v1}});
            mesh_->vertices.push_back({{x0, y0, 0}, n, {u0, v0}});
            mesh_->vertices.push_back({{x1, y0, 0}, n, {u1, v0}});
            mesh_->vertices.push_back({{x1, y1, 0}, n, {u1, v1}});
            mesh_->indices.insert(mesh_->indices.end(),
                                  {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }
    mesh_->finish();
}

}  // namespace velkrin
