#pragma once
#include <vector>

#include "app/BotSenses.h"
#include "platform/math/Math.h"

namespace velkrin {

class Engine;
class Object;

/// What the autoplay bot has learnt of the scripted threats, from what a player sees: a man
/// in a wired vest with a blinking light is a bomber, to be shot first and from afar; a
/// kneeling civilian with raised hands is a hostage, never to be shot nor shot past.
namespace botThreats {

/// Bombers count among the enemies the bot sees and shoots.
bool isBomber(const Object& o);
bool bomberAlive(const Object& o);

/// The nearest bomber in sight within `kUrgentRange` metres, which goes before any other
/// target; null when there is none.
const Sighting* urgentBomber(const std::vector<Sighting>& enemies);
inline constexpr float kUrgentRange = 30;

/// Whether a living hostage stands on or near the line of fire from `eye` through `aim`,
/// before the aim point or behind it (a shot that misses carries on): a shot there could
/// hit the hostage.
bool hostageInLineOfFire(Engine& engine, const Vec3& eye, const Vec3& aim);
/// How far from the line of fire a hostage's body must stay, in metres.
inline constexpr float kHostageClearance = 1.0f;

}  // namespace botThreats
}  // namespace velkrin
