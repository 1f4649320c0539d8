// What a mission's level costs: reading its file, placing it (geometry, colliders, the navmesh
// bake, its enemies), and a headless frame of the mission once its intro has handed over.
// The argument is the mission number.
#include <benchmark/benchmark.h>

#include "app/Cli.h"
#include "app/Services.h"
#include "content/levels/LevelTemplate.h"
#include "content/levels/Levels.h"
#include "content/registry/SceneRegistry.h"
#include "mission/LevelZombieInfo.h"
#include "platform/core/Engine.h"
#include "platform/data/DataFile.h"
#include "state/PlayerPref.h"

namespace {

using namespace velkrin;

std::filesystem::path levelFile(int mission) {
    return gameDataDir() / "levels" / (content::levelTemplateName(mission).substr(5) + ".json");
}

struct Game {
    Engine engine;
    explicit Game(int mission) {
        PlayerPref::resetToInitial();
        PlayerPref::MissionNo = PlayerPref::LevelNo = mission;
        PlayerPref::IsComeFromMenu = false;  // a replay: no briefing, the fly-over at once
        PlayerPref::IsReplayGame = true;
        CliOptions cli;
        cli.headless = true;
        engine.setHeadless(true);
        installPlatformServices(engine, cli);
        content::registerScenes(engine);
        engine.scenes().load("mission");
        for (int i = 0; i < 3; ++i) engine.step(1.0 / 60);
    }
};

void BM_ReadLevelFile(benchmark::State& state) {
    auto file = levelFile(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(content::LevelTemplate::load(file));
}
BENCHMARK(BM_ReadLevelFile)->Arg(1)->Arg(6)->Arg(10)->Unit(benchmark::kMicrosecond);

/// Placing the level again in a running mission scene: what the level setup pays.
void BM_PlaceLevel(benchmark::State& state) {
    int mission = static_cast<int>(state.range(0));
    Game game(mission);
    game.engine.destroyImmediate(
        game.engine.find("GP_Manager")->getComponent<LevelZombieInfo>()->ObLevel.get());
    std::string name = content::levelTemplateName(mission);
    for (auto _ : state) {
        Object* level = game.engine.instantiate(name);
        benchmark::DoNotOptimize(level);
        state.PauseTiming();
        game.engine.destroyImmediate(level);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlaceLevel)->DenseRange(1, 10)->Unit(benchmark::kMillisecond);

/// A frame of play (no drawing) in the first 10 s after the fly-over, with the level's enemies
/// walking in.
void BM_MissionFrame(benchmark::State& state) {
    Game game(static_cast<int>(state.range(0)));
    game.engine.find("GP_Manager")->getComponent<LevelZombieInfo>()->skipFlyCamera();
    for (int i = 0; i < 60; ++i) game.engine.step(1.0 / 60);
    for (auto _ : state) game.engine.step(1.0 / 60);
}
BENCHMARK(BM_MissionFrame)->Arg(1)->Arg(5)->Arg(10)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
