#pragma once
#include <string>

#include "platform/math/Math.h"

namespace velkrin {
class Engine;
class Object;
}  // namespace velkrin

namespace velkrin::art {

class ArtKit;

/// How one person (or zombie) looks: colours of skin and clothes and the build.
struct HumanoidLook {
    Color skin{0.86f, 0.68f, 0.55f};
    Color shirt{0.25f, 0.38f, 0.55f};
    Color pants{0.22f, 0.22f, 0.26f};
    Color shoes{0.15f, 0.12f, 0.1f};
    Color hair{0.2f, 0.14f, 0.1f};
    float height = 1;  // scale of the whole body (1: 1.8 m)
    float bulk = 1;    // width of torso and limbs
    bool zombie = false;

    /// A varied survivor or zombie from a number (the same number gives the same look).
    static HumanoidLook survivor(int variant);
    static HumanoidLook zombieLook(int variant);
};

/// The node names of the body, as clips and ragdoll bones address them.
namespace bones {
inline constexpr const char* kPelvis = "Pelvis";
inline constexpr const char* kTorso = "Torso";
inline constexpr const char* kHead = "Head";
inline constexpr const char* kUpperArmL = "UpperArm_L";
inline constexpr const char* kLowerArmL = "LowerArm_L";
inline constexpr const char* kHandL = "Hand_L";
inline constexpr const char* kUpperArmR = "UpperArm_R";
inline constexpr const char* kLowerArmR = "LowerArm_R";
inline constexpr const char* kHandR = "Hand_R";
inline constexpr const char* kUpperLegL = "UpperLeg_L";
inline constexpr const char* kLowerLegL = "LowerLeg_L";
inline constexpr const char* kFootL = "Foot_L";
inline constexpr const char* kUpperLegR = "UpperLeg_R";
inline constexpr const char* kLowerLegR = "LowerLeg_R";
inline constexpr const char* kFootR = "Foot_R";
}  // namespace bones

/// Builds a low-poly person standing on the origin, facing +Z: a root named `name` with
/// the body's nodes below it (each bone's shape hangs on a child "<bone>Mesh", so scaling a
/// shape never scales the bones below). Every humanoid shares the same meshes and two
/// materials, tinted per part, so a crowd is a handful of instanced draws.
Object* buildHumanoid(Engine& engine, ArtKit& kit, const HumanoidLook& look,
                      const std::string& name, Object* parent = nullptr);

}  // namespace velkrin::art
