#pragma once
#include <memory>

#include "platform/math/Math.h"
#include "platform/render/Bounds.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderComponent.h"

namespace velkrin {

/// Draws a mesh with a material at its object's transform, for every camera whose culling
/// mask holds the object's layer. Disabling it (or its object) hides it.
class MeshRenderer : public RenderComponent {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
        : mesh_(std::move(mesh)), material_(std::move(material)) {}

    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void setMesh(std::shared_ptr<Mesh> mesh);
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void setSharedMaterial(std::shared_ptr<Material> material);
    /// This renderer's own material: copied from the shared one on first use, so that a
    /// change of colour touches this renderer only.
    Material& material();

    /// A colour multiplied into the material's for this renderer alone; renderers that share
    /// mesh and material stay one instanced draw whatever their tints.
    const Color& tint() const { return tint_; }
    void setTint(const Color& c) { tint_ = c; }

    /// Static renderers never move: the renderer merges them per material when they are
    /// first drawn (a level's geometry). Set before the object is enabled.
    bool isStatic = false;
    bool castShadows = true;

    /// The mesh's box in world space (cached until the transform changes).
    const Bounds& worldBounds() const;

private:
    void changed();
    std::shared_ptr<Mesh> mesh_;
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
    Color tint_ = Color::white();
    mutable Bounds worldBounds_;
    mutable unsigned boundsVersion_ = ~0u;
    mutable uint32_t boundsMeshVersion_ = ~0u;
};

}  // namespace velkrin
