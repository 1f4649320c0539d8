/*
 * Picks one of two ways into a mission from a flag in the player state, then resets that flag.
 */
#include "mission/StartLevel_info.h"

#include "mission/GP_animation.h"
#include "mission/LevelZombieInfo.h"
#include "platform/core/Engine.h"
#include "state/PlayerPref.h"

namespace velkrin {

void StartLevel_info::start() {
    if (PlayerPref::IsComeFromMenu) {
        if (other_level_info) other_level_info->setActive(true);
    } else if (Object* manager = engine().find("GP_Manager")) {
        if (auto* banners = manager->getComponent<GP_animation>()) banners->TargetTaskTextShow();
        if (auto* setup = manager->getComponent<LevelZombieInfo>()) setup->startinfo();
    }
    // Cleared on both paths, so the next start takes the manager branch unless the flag is set
    // again.
    PlayerPref::IsComeFromMenu = false;
}

}  // namespace velkrin
