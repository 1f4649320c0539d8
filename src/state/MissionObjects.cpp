/*
 * Uses a lookup that includes inactive objects, since a hidden one could not otherwise be shown
 * again.
 */
#include "state/MissionObjects.h"

#include "platform/core/Engine.h"

namespace velkrin {

void showIfThere(Engine& engine, const char* name, bool shown) {
    if (Object* o = engine.findIncludingInactive(name)) o->setActive(shown);
}

}  // namespace velkrin
