#pragma once
#include "platform/core/Ref.h"

namespace velkrin {

class MinimapMarker;
class Object;

/// Takes an objective's dot off the minimap once the objective is done (in a mission only:
/// a test bed has no map), and its object a second later when it is an object of its own.
void removeObjectiveMarker(Ref<MinimapMarker>& marker, const Object& objective);

}  // namespace velkrin
