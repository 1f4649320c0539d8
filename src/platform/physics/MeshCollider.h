#pragma once
#include <memory>

#include "platform/physics/Collider.h"
#include "platform/physics/TriangleMesh.h"

namespace velkrin {

/// Static level geometry as triangles. It never moves with a body: on an object with a
/// Rigidbody it stays a static collider of its own.
class MeshCollider : public Collider {
public:
    const std::shared_ptr<const TriangleMesh>& mesh() const { return mesh_; }
    void setMesh(std::shared_ptr<const TriangleMesh> mesh);
    ColliderShape shape() const override;

private:
    std::shared_ptr<const TriangleMesh> mesh_;
};

}  // namespace velkrin
