#pragma once
#include <string>

#include "platform/math/Math.h"

namespace velkrin {
class Engine;
class Object;
}  // namespace velkrin

namespace velkrin::art {

class ArtKit;

/// The node names of a dog, as its clips address them.
namespace dogbones {
inline constexpr const char* kBody = "Body";
inline constexpr const char* kNeck = "Neck";
inline constexpr const char* kHead = "DogHead";
inline constexpr const char* kJaw = "Jaw";
inline constexpr const char* kTail = "Tail";
inline constexpr const char* kLegFL = "Leg_FL";
inline constexpr const char* kLegFR = "Leg_FR";
inline constexpr const char* kLegBL = "Leg_BL";
inline constexpr const char* kLegBR = "Leg_BR";
}  // namespace dogbones

/// Builds a low-poly dog standing on the origin, facing +Z, about 0.75 m tall at the head.
Object* buildDog(Engine& engine, ArtKit& kit, const Color& coat, const std::string& name,
                 Object* parent = nullptr);

}  // namespace velkrin::art
