#pragma once
#include "platform/math/Math.h"

namespace velkrin {

class Collider;
class Object;
class Rigidbody;

/// One result of a cast. The pointers stay valid until the end of the frame (destruction
/// is applied there); keep a Ref for longer.
struct RaycastHit {
    Collider* collider = nullptr;
    Object* object = nullptr;
    Rigidbody* rigidbody = nullptr;  // the body the collider belongs to, if any
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

}  // namespace velkrin
