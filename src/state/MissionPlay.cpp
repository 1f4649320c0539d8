/*
 * Treats the controls canvas being active, parents included, as the sign that the mission is in
 * play.
 */
#include "state/MissionPlay.h"

#include "platform/core/Engine.h"
#include "state/MissionObjects.h"

namespace velkrin {

MissionPlay::MissionPlay(Engine& engine) : controls_(engine.findIncludingInactive(kTouchCanvas)) {
    // Kept apart from the reference, so a canvas that existed and has since gone counts as not
    // playing, unlike a scene that had none.
    hasControls_ = static_cast<bool>(controls_);
}

bool MissionPlay::playing() const {
    if (!hasControls_) return true;
    return controls_ && controls_->activeInHierarchy();
}

}  // namespace velkrin
