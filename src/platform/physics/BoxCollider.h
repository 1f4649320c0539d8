#pragma once
#include "platform/physics/Collider.h"

namespace velkrin {

/// A box collider of a given size, centred on its object.
class BoxCollider : public Collider {
public:
    const Vec3& size() const { return size_; }
    void setSize(const Vec3& size);
    ColliderShape shape() const override;

private:
    Vec3 size_{1};
};

}  // namespace velkrin
