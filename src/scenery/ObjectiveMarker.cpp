/*
 * Hides and destroys an objective's dot, then clears the caller's reference so that a repeated
 * call does nothing.
 */
#include "scenery/ObjectiveMarker.h"

#include "platform/core/Engine.h"
#include "platform/minimap/MinimapMarker.h"
#include "state/PlayerPref.h"

namespace velkrin {

void removeObjectiveMarker(Ref<MinimapMarker>& marker, const Object& objective) {
    MinimapMarker* dot = marker.get();
    if (!dot || !PlayerPref::is_apply_chang) return;
    // Taken first, since `dot` is gone after `destroyImmediate`.
    Object& dotObject = dot->object();
    dot->hide();
    dot->destroyImmediate();
    if (&dotObject != &objective) objective.engine().destroy(&dotObject, 1.0f);
    marker = nullptr;
}

}  // namespace velkrin
