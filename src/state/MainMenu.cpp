/*
 * Sets up a silent-until-played, non-positional audio source, then activates at most one enemy
 * group according to the saved game type.
 */
#include "state/MainMenu.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "state/PrefKeys.h"

namespace velkrin {

void MainMenu::start() {
    auto* voice = object().addComponent<AudioSource>();
    voice->spatialBlend = 0;
    voice->playOnAwake = false;
    if (!NpcGroups.empty()) {
        // Every group goes off before the choice is checked, so a saved value outside the list,
        // such as 3 with three groups, leaves them all off.
        for (auto& group : NpcGroups)
            if (group) group->setActive(false);
        int chosen = engine().prefs().getInt(keys::kGameType, 0);
        if (chosen >= 0 && chosen < static_cast<int>(NpcGroups.size()) && NpcGroups[chosen])
            NpcGroups[chosen]->setActive(true);
    }
    setEnabled(false);
}

}  // namespace velkrin
