#pragma once
#include "mission/GP_manager.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "state/PlayerPref.h"
#include "support/GameFixture.h"

namespace velkrin::test {

/// The mission scene of one mission with a chosen kill target, handed over to the player
/// (the intro skipped, the clock running), and kills reported as the enemies report them.
class MissionTest : public GameFixture {
protected:
    using GameFixture::GameFixture;
    void startMission(int mission, int target = 10, bool handOver = true) {
        PlayerPref::MissionNo = PlayerPref::LevelNo = mission;
        PlayerPref::TotalEnemy = target;
        load("mission");
        gp = engine->find("GP_Manager")->getComponent<GP_manager>();
        ASSERT_NE(gp, nullptr);
        if (!handOver) return;
        frames(1);  // the fly-over has started
        skipIntro();
    }
    void kill(int count = 1) {
        for (int i = 0; i < count; ++i) {
            ++PlayerPref::KillEnemy;
            gp->KillEnemy(0);
        }
    }
    /// Reports the mission's extra objectives (a bomb, computers) done, as they report it.
    void completeObjectives() {
        while (PlayerPref::ExtraTask_achivement < PlayerPref::TotalExtraTask)
            gp->ExtraTaskDone("Target Destroy");
    }
    PreferenceStore& prefs() { return engine->prefs(); }
    GP_manager* gp = nullptr;
};

}  // namespace velkrin::test
