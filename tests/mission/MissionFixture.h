#pragma once
#include <algorithm>
#include <vector>

#include "enemies/EnemyLife.h"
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
    /// The enemies of the level still on their feet, nearest the player first.
    std::vector<Object*> standingEnemies() {
        std::vector<Object*> found;
        for (auto& o : engine->scenes().active()->objects()) {
            if (o->activeInHierarchy() && !o->destroyed() && stillStanding(*o))
                found.push_back(o.get());
        }
        Vec3 player = engine->find("FPS Player")->transform().position();
        std::sort(found.begin(), found.end(), [&](Object* a, Object* b) {
            return glm::distance(a->transform().position(), player) <
                   glm::distance(b->transform().position(), player);
        });
        return found;
    }
    /// Wins the mission on the nearest enemy as the last kill with `standing` more still on
    /// their feet (the rest lie dead), as when a player reaches the target with stragglers
    /// left; returns those left standing.
    std::vector<Object*> winLeaving(int standing) {
        std::vector<Object*> enemies = standingEnemies();
        for (size_t i = 0; i < enemies.size(); ++i)
            if (i == 0 || i > size_t(standing)) enemies[i]->setActive(false);
        kill(PlayerPref::TotalEnemy - PlayerPref::KillEnemy);
        completeObjectives();
        if (!enemies.empty()) gp->lastKillPoint = enemies[0]->transform().position() + Vec3(0, 1.2f, 0);
        if (enemies.empty()) return {};
        return {enemies.begin() + 1, enemies.begin() + std::min(enemies.size(), size_t(standing) + 1)};
    }
    PreferenceStore& prefs() { return engine->prefs(); }
    GP_manager* gp = nullptr;
};

}  // namespace velkrin::test
