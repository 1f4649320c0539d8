/*
 * Spawns the named template at this object's own position and rotation; an empty name spawns
 * nothing.
 */
#include "state/MenuInstantiate.h"

#include "platform/core/Engine.h"

namespace velkrin {

void MenuInstantiate::start() {
    if (!Menu.empty()) engine().instantiate(Menu, transform().position(), transform().rotation());
}

}  // namespace velkrin
