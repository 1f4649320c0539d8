#pragma once
#include "platform/physics/Collider.h"

namespace velkrin {

/// A sphere collider of a given radius, centred on its object.
class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);
    ColliderShape shape() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace velkrin
