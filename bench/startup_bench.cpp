// How long the game takes from its start to its first drawn frame (off-screen, Mesa's
// software rasterizer): the menu, and the first and the last mission. Each run is a fresh
// process (forked before anything is built), so nothing made in memory carries over; "cold"
// starts from an empty data folder, "warm" from one a previous run left its caches in. Beside
// the wall time, "cpu_ms" is the CPU time of the child's every thread: on a shared machine it
// tells the work apart from the waiting for a core.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Game.h"

namespace {

namespace fs = std::filesystem;

/// Runs the game in a child process; false when it failed (a mission still running after
/// its one frame ends "unfinished", exit code 3, and counts as run). Adds the child's CPU
/// seconds.
bool runOnce(const std::vector<std::string>& args, double& cpuSeconds) {
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        if (!std::freopen("/dev/null", "w", stdout)) _exit(3);
        _exit(velkrin::runGame(args));
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    cpuSeconds += seconds(usage.ru_utime) + seconds(usage.ru_stime);
    return WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 3);
}

void firstFrame(benchmark::State& state, std::vector<std::string> start) {
    const bool warm = state.range(0) != 0;
    fs::path data =
        fs::temp_directory_path() / ("velkrin-startup-bench-" + std::to_string(getpid()));
    fs::path shot = data.string() + ".png";
    std::vector<std::string> args = {"--headless",  "--frames",     "1",          "--seed",
                                     "1",           "--log-level",  "warn",       "--data-dir",
                                     data.string(), "--screenshot", shot.string()};
    args.insert(args.end(), start.begin(), start.end());
    fs::remove_all(data);
    double warmUp = 0, cpu = 0;
    if (warm && !runOnce(args, warmUp)) state.SkipWithError("the warm-up run failed");
    for (auto _ : state) {
        if (!warm) fs::remove_all(data);
        auto began = std::chrono::steady_clock::now();
        bool ok = runOnce(args, cpu);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
        if (!ok) state.SkipWithError("the run failed");
    }
    state.counters["cpu_ms"] = 1000 * cpu / static_cast<double>(state.iterations());
    fs::remove_all(data);
    fs::remove(shot);
}

void BM_FirstMenuFrame(benchmark::State& state) {
    firstFrame(state, {"--scene", "menu"});
}
void BM_FirstMissionOneFrame(benchmark::State& state) {
    firstFrame(state, {"--mission", "1"});
}
void BM_FirstMissionTenFrame(benchmark::State& state) {
    firstFrame(state, {"--mission", "10"});
}

/// Cold (argument 0) and warm (1) starts, timed by the run itself.
void coldAndWarm(benchmark::internal::Benchmark* b) {
    b->Arg(0)->Arg(1)->ArgNames({"warm"})->UseManualTime()->Iterations(3)->Unit(
        benchmark::kMillisecond);
}
BENCHMARK(BM_FirstMenuFrame)->Apply(coldAndWarm);
BENCHMARK(BM_FirstMissionOneFrame)->Apply(coldAndWarm);
BENCHMARK(BM_FirstMissionTenFrame)->Apply(coldAndWarm);

}  // namespace

BENCHMARK_MAIN();
