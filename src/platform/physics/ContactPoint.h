#pragma once
#include "platform/math/Math.h"

namespace velkrin {

class Collider;

/// Where a collider touches another one, as of the last physics step. The pointer stays
/// valid until the end of the frame.
struct ContactPoint {
    Collider* other = nullptr;
    Vec3 point{0};
    Vec3 normal{0};  // pointing toward the collider that was asked about
};

}  // namespace velkrin
