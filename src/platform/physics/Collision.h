#pragma once
#include "platform/math/Math.h"

namespace velkrin {

class Collider;
class Object;
class Rigidbody;

/// What `Behaviour::onCollisionEnter` receives: the other side of a new contact.
struct Collision {
    Collider* collider = nullptr;    // the other collider
    Object* object = nullptr;        // its object
    Rigidbody* rigidbody = nullptr;  // its body, if it has one
    Vec3 point{0};                   // a contact point in world space
    Vec3 normal{0};                  // contact normal, pointing toward the receiver
    Vec3 relativeVelocity{0};        // the other's velocity minus the receiver's
};

}  // namespace velkrin
