#pragma once
#include "platform/core/Ref.h"

namespace velkrin {
class Engine;
class Object;

/// Moves a HUD panel in or out with the animation set up on it (just shows or hides it
/// where no UI animation service runs, as in small test scenes).
void movePanel(Engine& engine, const Ref<Object>& panel, bool in, bool withChildren = true);

}  // namespace velkrin
