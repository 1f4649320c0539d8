/*
 * Starts a chosen mission: LoadLevel() records the choice, shows that mission's progress slider
 * and begins the load, and update() then copies the load's progress to the slider.
 */
#include "state/Loading.h"

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/ui/Slider.h"
#include "state/AllMissionInfo.h"
#include "state/MissionChoice.h"
#include "state/PlayerPref.h"

namespace velkrin {

void Loading::start() {
    is_open_scene = false;
}

void Loading::LoadLevel(int levelname) {
    if (!info || !info->hasMission(levelname)) {
        log::error("there is no mission ", levelname);
        return;
    }
    chooseMission(*info, levelname);
    size_t card = static_cast<size_t>(levelname - 1);
    // A mission without a slider of its own clears the shared one, and the load runs without a
    // bar.
    PlayerPref::Menu_Loading = card < LoadingSlder.size() ? LoadingSlder[card] : nullptr;
    if (ui::Slider* slider = PlayerPref::Menu_Loading.get()) slider->object().setActive(true);
    is_open_scene = true;
    async = engine().scenes().loadAsync(1);
}

void Loading::update() {
    if (!is_open_scene || !async) return;
    if (ui::Slider* slider = PlayerPref::Menu_Loading.get()) slider->setValue(async->progress());
}

}  // namespace velkrin
