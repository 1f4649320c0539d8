// Whole missions played headless by the autoplay bot, start-up included: how much faster
// than real time the game runs, and the memory it peaks at.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/Game.h"

namespace {

/// User and system time of the whole process (every thread), in seconds: on a shared
/// machine it tells the work apart from the waiting for a core.
double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

long peakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void BM_BotPlaysMission(benchmark::State& state) {
    const std::string mission = std::to_string(state.range(0));
    namespace fs = std::filesystem;
    fs::path data =
        fs::temp_directory_path() / ("velkrin-mission-bench-" + std::to_string(getpid()));
    for (auto _ : state) {
        fs::remove_all(data);
        velkrin::RunSummary ran;
        auto start = std::chrono::steady_clock::now();
        const double cpuBefore = processCpuSeconds();
        int rc = velkrin::runGame({"--headless", "--mission", mission, "--autoplay", "--seed", "1",
                                   "--log-level", "warn", "--data-dir", data.string()},
                                  &ran);
        double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["completed"] = rc == 0;
        state.counters["simulated_s"] = ran.simulatedSeconds;
        state.counters["frames"] = ran.frames;
        state.counters["times_real_time"] = ran.simulatedSeconds / wall;
        state.counters["times_real_time_cpu"] =
            ran.simulatedSeconds / (processCpuSeconds() - cpuBefore);
        state.counters["times_real_time_frames_only"] = ran.simulatedSeconds / ran.frameSeconds;
        state.counters["setup_s"] = wall - ran.frameSeconds;
        state.counters["us_per_frame"] = ran.frameSeconds * 1e6 / ran.frames;
    }
    state.counters["peak_rss_MB"] = peakResidentKilobytes() / 1024.0;
    fs::remove_all(data);
}
BENCHMARK(BM_BotPlaysMission)
    ->Arg(1)
    ->Arg(10)
    ->ArgNames({"mission"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
