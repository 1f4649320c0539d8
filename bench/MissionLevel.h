#pragma once
// A shipped mission loaded headless for the benchmarks: its level, its managers and the
// player (who cannot die), past the fly-over, with the same seed every run.
#include <memory>

#include "app/Cli.h"
#include "app/Services.h"
#include "content/registry/SceneRegistry.h"
#include "mission/LevelZombieInfo.h"
#include "platform/core/Engine.h"
#include "player/FPSPlayer.h"
#include "state/PlayerPref.h"

namespace velkrin::bench {

struct MissionLevel {
    static constexpr double kFrame = 1.0 / 60;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    Object* player = nullptr;

    /// `enemyBudget`: how many enemies the mission may make in all.
    MissionLevel(int mission, int seed, int enemyBudget) {
        PlayerPref::resetToInitial();
        engine->random().seed(static_cast<uint64_t>(seed));
        CliOptions cli;
        cli.headless = true;
        engine->setHeadless(true);
        installPlatformServices(*engine, cli);
        content::registerScenes(*engine);
        PlayerPref::MissionNo = PlayerPref::LevelNo = mission;
        PlayerPref::IsReplayGame = true;
        PlayerPref::IsComeFromMenu = false;
        engine->scenes().load("mission");
        steps(2);
        PlayerPref::TotalEnemy = enemyBudget;
        engine->find("GP_Manager")->getComponent<LevelZombieInfo>()->skipFlyCamera();
        steps(2);
        player = engine->find("FPS Player");
        player->getComponent<FPSPlayer>()->invulnerable = true;
    }
    ~MissionLevel() {
        engine.reset();
        PlayerPref::resetToInitial();
    }
    MissionLevel(const MissionLevel&) = delete;
    MissionLevel& operator=(const MissionLevel&) = delete;

    void steps(int n) {
        for (int i = 0; i < n; ++i) engine->step(kFrame);
    }
};

}  // namespace velkrin::bench
