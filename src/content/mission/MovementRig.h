#pragma once

namespace velkrin {
class Object;
}

namespace velkrin::content {

struct WeaponRig;

/// Makes the weapon rig's player walk, look and aim: the body (capsule and rigid body), the
/// walk oscillators, the footsteps of each surface, the weapon lag and pivot, the camera's
/// follow and the aim, all wired to each other, and each gun's sight pose.
void addPlayerMovement(Object& player, WeaponRig& rig);

}  // namespace velkrin::content
