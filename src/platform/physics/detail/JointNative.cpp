// The joint's Bullet constraint is made and kept by the world (WorldNative).
#include "platform/physics/Joint.h"
#include "platform/physics/detail/PhysicsNative.h"

namespace velkrin {

Joint::Joint() : native_(std::make_unique<physics_detail::JointNative>()) {}

Joint::~Joint() = default;

}  // namespace velkrin
