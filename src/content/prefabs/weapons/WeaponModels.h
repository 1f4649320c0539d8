#pragma once
#include "platform/math/Math.h"

namespace velkrin {
class Engine;
class Object;
}  // namespace velkrin

namespace velkrin::art {
class ArtKit;
}

namespace velkrin::content {

struct GunSpec;

/// Where a view model's working points are, in the weapon's local space.
struct GunModelPoints {
    Vec3 muzzle{0, 0, 0.5f};
    Vec3 shellEject{0.04f, 0.03f, 0.05f};
    Vec3 magazineRest{0, -0.1f, 0.06f};
    bool hasMagazine = false;
};

/// Builds the low-poly view model of a weapon under `weapon` as a node named "Model"
/// (receiver, barrel, magazine, stock, scope and the hands holding it, as its kind has them).
GunModelPoints buildGunModel(Engine& engine, art::ArtKit& kit, Object& weapon, const GunSpec& gun);

}  // namespace velkrin::content
