// A wave mission at its peak: mission 9's level with every spawner live and 50, 100 or 200
// hunting enemies alive round the player, who stands at the start and cannot die. One whole
// frame headless (the mission's behaviours, physics, the crowd, animation, the HUD), without
// drawing, over the same five seconds at the peak in every run; what a throng costs
// depends on the shape it packs into, so each case is played five times with other seeds
// and reported as the mean of the five. Run it on one core: taskset -c 2 build/release/bench/bench_waves
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/Cli.h"
#include "app/Services.h"
#include "content/registry/SceneRegistry.h"
#include "enemies/AI.h"
#include "enemies/NPCSpawner.h"
#include "enemies/WaveManager.h"
#include "mission/LevelZombieInfo.h"
#include "platform/core/Engine.h"
#include "player/FPSPlayer.h"
#include "state/PlayerPref.h"

namespace {

using namespace velkrin;

constexpr double kFrame = 1.0 / 60;
constexpr int kWaveMission = 9;
constexpr double kMostSecondsToFill = 120;
constexpr double kCloseInSeconds = 8;
constexpr int kMeasuredFrames = 300;
constexpr int kRuns = 5;

struct WaveMissionAtPeak {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    std::vector<NPCSpawner*> spawners;

    WaveMissionAtPeak(int enemies, int seed) {
        PlayerPref::resetToInitial();
        engine->random().seed(static_cast<uint64_t>(seed));
        CliOptions cli;
        cli.headless = true;
        engine->setHeadless(true);
        installPlatformServices(*engine, cli);
        content::registerScenes(*engine);
        PlayerPref::MissionNo = PlayerPref::LevelNo = kWaveMission;
        PlayerPref::IsReplayGame = true;
        PlayerPref::IsComeFromMenu = false;
        engine->scenes().load("mission");
        steps(2);
        PlayerPref::TotalEnemy = enemies + 2;  // the budget stops nothing before the peak
        engine->find("GP_Manager")->getComponent<LevelZombieInfo>()->skipFlyCamera();
        steps(2);
        engine->find("FPS Player")->getComponent<FPSPlayer>()->invulnerable = true;
        auto* waves = engine->findObjectOfType<WaveManager>();
        if (!waves) return;
        for (auto& s : waves->NpcSpawners) spawners.push_back(s.get());
        int each = enemies / static_cast<int>(spawners.size());
        for (NPCSpawner* s : spawners) {
            s->maxActiveNpcs = s->NpcsToSpawn = each;
            s->spawnDelay = 0.05f;
        }
        waves->warmupTime = 0;
        for (double t = 0; t < kMostSecondsToFill && alive() < each * int(spawners.size());
             t += kFrame)
            steps(1);
        for (double t = 0; t < kCloseInSeconds; t += kFrame) steps(1);
    }
    ~WaveMissionAtPeak() {
        engine.reset();
        PlayerPref::resetToInitial();
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) engine->step(kFrame);
    }
    int alive() const {
        size_t n = 0;
        for (NPCSpawner* s : spawners) n += s->Npcs.size();
        return static_cast<int>(n);
    }
};

void BM_WaveMissionAtPeak(benchmark::State& state) {
    static int runs = 0;
    WaveMissionAtPeak mission(static_cast<int>(state.range(0)), ++runs);
    if (mission.spawners.empty()) return state.SkipWithError("the mission has no waves");
    for (auto _ : state) mission.engine->step(kFrame);
    state.counters["hunting"] = mission.alive();
}
BENCHMARK(BM_WaveMissionAtPeak)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Iterations(kMeasuredFrames)
    ->Repetitions(kRuns)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
