/*
 * Answers the first shot with a linear one-second tween that toggles the screen's renderers, and
 * reports the extra task at once, without waiting for the screen to go dark.
 */
#include "scenery/ComputerDestroy.h"

#include "platform/core/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/TweenService.h"
#include "scenery/ObjectiveMarker.h"
#include "state/MissionEvents.h"

namespace velkrin {

void ComputerDestroy::FireAtComputer() {
    if (Firecomplete) return;
    Firecomplete = true;
    TweenSpec flicker;
    flicker.from = 2;
    flicker.to = 1;
    flicker.duration = 1;
    flicker.ease = Ease::Linear;
    flicker.onStep = [this](float t) { UpdateMonitor(t); };
    flicker.onEnd = [this] { offlcd(); };
    engine().service<TweenService>()->start(*this, std::move(flicker));
    removeObjectiveMarker(MMIcon, object());
    if (MissionEvents* mission = missionEvents(engine())) mission->ExtraTaskDone("Target Destroy");
}

// The tween's value is ignored: each step inverts the last state, so the flicker is as fast as the
// steps come.
void ComputerDestroy::UpdateMonitor(float) { showScreen(!lit_); }

// Ends dark whether the number of toggles was odd or even.
void ComputerDestroy::offlcd() { showScreen(false); }

void ComputerDestroy::showScreen(bool lit) {
    lit_ = lit;
    if (!lcd) return;
    for (MeshRenderer* r : lcd->getComponentsInChildren<MeshRenderer>(true)) r->setEnabled(lit);
}

}  // namespace velkrin
