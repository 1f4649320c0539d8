// A wave mission at its peak: mission 9's level with every spawner live and 50, 100 or 200
// hunting enemies alive round the player, who stands at the start and cannot die. One whole
// frame headless (the mission's behaviours, physics, the crowd, animation, the HUD), without
// drawing, over the same five seconds at the peak in every run; what a throng costs
// depends on the shape it packs into, so each case is played five times with other seeds
// and reported as the mean of the five. Run it on one core: taskset -c 2 build/release/bench/bench_waves
#include <benchmark/benchmark.h>

#include <vector>

#include "MissionLevel.h"
#include "enemies/AI.h"
#include "enemies/NPCSpawner.h"
#include "enemies/WaveManager.h"

namespace {

using namespace velkrin;

constexpr double kFrame = 1.0 / 60;
constexpr int kWaveMission = 9;
constexpr double kMostSecondsToFill = 120;
constexpr double kCloseInSeconds = 8;
constexpr int kMeasuredFrames = 300;
constexpr int kRuns = 5;

struct WaveMissionAtPeak : bench::MissionLevel {
    std::vector<NPCSpawner*> spawners;

    // The budget stops nothing before the peak.
    WaveMissionAtPeak(int enemies, int seed) : MissionLevel(kWaveMission, seed, enemies + 2) {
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
