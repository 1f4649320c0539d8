#pragma once

namespace velkrin {

/// Surface properties of a collider. When two colliders touch, each value is combined by
/// the stronger of their two rules (Maximum over Multiply over Minimum over Average).
struct PhysicsMaterial {
    enum class Combine { Average, Minimum, Multiply, Maximum };
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0;
    Combine frictionCombine = Combine::Average;
    Combine bounceCombine = Combine::Average;
};

}  // namespace velkrin
