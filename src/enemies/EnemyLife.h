#pragma once

namespace velkrin {

class Object;

/// Whether an object is one of the level's enemies: a simple zombie, a full enemy or a
/// bomber.
bool isEnemy(const Object& o);
/// Whether that enemy is still on its feet.
bool stillStanding(const Object& o);

}  // namespace velkrin
