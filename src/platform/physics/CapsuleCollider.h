#pragma once
#include "platform/physics/Collider.h"

namespace velkrin {

/// An upright capsule by default (axis 1 = y); `height` includes both caps.
class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    float height() const { return height_; }
    int axis() const { return axis_; }
    void setRadius(float radius);
    void setHeight(float height);
    void setAxis(int axis);
    ColliderShape shape() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2;
    int axis_ = 1;
};

}  // namespace velkrin
