/*
 * Holds one renderer's mesh and material and computes its world box on demand; replacing either on
 * an enabled static renderer reports a change of static geometry.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"

namespace velkrin {

void MeshRenderer::setMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    changed();
}

void MeshRenderer::setSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    // Makes the next material() call copy again, so its edits do not reach the newly shared
    // material.
    ownsMaterial_ = false;
    changed();
}

Material& MeshRenderer::material() {
    if (!material_) material_ = std::make_shared<Material>();
    if (!ownsMaterial_) {
        material_ = std::make_shared<Material>(*material_);
        ownsMaterial_ = true;
        changed();
    }
    return *material_;
}

const Bounds& MeshRenderer::worldBounds() const {
    const Transform& t = object().transform();
    // Edits to the mesh's arrays reach this cached box through Mesh::finish(), which updates the
    // mesh's own bounds and its version together.
    uint32_t meshVersion = mesh_ ? mesh_->version : 0;
    if (boundsVersion_ != t.version() || boundsMeshVersion_ != meshVersion) {
        worldBounds_ = mesh_ ? mesh_->bounds().transformed(t.localToWorld()) : Bounds{};
        boundsVersion_ = t.version();
        boundsMeshVersion_ = meshVersion;
    }
    return worldBounds_;
}

void MeshRenderer::changed() {
    // A merged static renderer is baked into its batch; a new look needs a new batch.
    if (isStatic && isActiveAndEnabled())
        if (Renderer* r = renderer()) r->staticGeometryChanged();
}

}  // namespace velkrin
