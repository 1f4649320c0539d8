/*
 * Puts a marker on the minimap while it is enabled; destroyImmediate hides it first, so the dot
 * vanishes without waiting for the destruction.
 */
#include "platform/minimap/MinimapMarker.h"

#include "platform/core/Engine.h"
#include "platform/minimap/Minimap.h"

namespace velkrin {

void MinimapMarker::onEnable() {
    if (auto* map = engine().findObjectOfType<Minimap>()) map->add(*this);
}

void MinimapMarker::onDisable() {
    if (auto* map = engine().findObjectOfType<Minimap>()) map->remove(*this);
}

void MinimapMarker::destroyImmediate() {
    hide();
    engine().destroy(this);
}

}  // namespace velkrin
