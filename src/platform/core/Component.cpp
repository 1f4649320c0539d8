/*
 * Reaches the transform and engine through the owning object, which must be set first, and decides
 * when a change of the enabled flag triggers callbacks.
 */
#include "platform/core/Component.h"

#include "platform/core/Object.h"

namespace velkrin {

Transform& Component::transform() const { return object_->transform(); }
Engine& Component::engine() const { return object_->engine(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && object_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before waking or on an inactive object only the flag changes; the engine reads it later,
    // when it wakes the component or activates the object.
    if (!awoken_ || !object_->activeInHierarchy()) return;
    if (enabled)
        onEnable();
    else
        onDisable();
}

}  // namespace velkrin
