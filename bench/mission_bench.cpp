// Whole missions played headless by the autoplay bot, start-up included: how much faster
// than real time the game runs, and the memory it peaks at. Every run is a process of its own
// (forked before anything is built), so nothing one mission made in memory helps the next:
// "warm" starts from a data folder a run of the same mission left its caches in, cold from an
// empty one.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/Game.h"

namespace {

namespace fs = std::filesystem;

double seconds(const timeval& t) {
    return double(t.tv_sec) + double(t.tv_usec) * 1e-6;
}

struct Played {
    bool completed = false;
    velkrin::RunSummary ran;
    double wall = 0, cpu = 0, peakMegabytes = 0;
};

/// Plays the mission in a child process.
Played play(const std::string& mission, const fs::path& data) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    std::fflush(nullptr);
    auto start = std::chrono::steady_clock::now();
    pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        velkrin::RunSummary ran;
        int rc = velkrin::runGame({"--headless", "--mission", mission, "--autoplay", "--seed", "1",
                                   "--log-level", "warn", "--data-dir", data.string()},
                                  &ran);
        bool sent = write(pipeEnds[1], &ran, sizeof(ran)) == sizeof(ran);
        _exit(sent ? rc : 9);
    }
    close(pipeEnds[1]);
    Played played;
    bool got = read(pipeEnds[0], &played.ran, sizeof(played.ran)) == sizeof(played.ran);
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    played.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    played.cpu = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    played.peakMegabytes = double(usage.ru_maxrss) / 1024.0;
    played.completed = got && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return played;
}

void BM_BotPlaysMission(benchmark::State& state) {
    const std::string mission = std::to_string(state.range(0));
    const bool warm = state.range(1) != 0;
    fs::path data =
        fs::temp_directory_path() / ("velkrin-mission-bench-" + std::to_string(getpid()));
    fs::remove_all(data);
    if (warm) play(mission, data);
    Played played;
    for (auto _ : state) {
        if (!warm) fs::remove_all(data);
        played = play(mission, data);
        state.SetIterationTime(played.wall);
    }
    const velkrin::RunSummary& ran = played.ran;
    state.counters["completed"] = played.completed;
    state.counters["simulated_s"] = ran.simulatedSeconds;
    state.counters["frames"] = ran.frames;
    state.counters["times_real_time"] = ran.simulatedSeconds / played.wall;
    state.counters["times_real_time_cpu"] = ran.simulatedSeconds / played.cpu;
    state.counters["times_real_time_frames_only"] = ran.simulatedSeconds / ran.frameSeconds;
    state.counters["setup_s"] = played.wall - ran.frameSeconds;
    state.counters["us_per_frame"] = ran.frameSeconds * 1e6 / ran.frames;
    state.counters["peak_rss_MB"] = played.peakMegabytes;
    fs::remove_all(data);
}
BENCHMARK(BM_BotPlaysMission)
    ->ArgsProduct({benchmark::CreateDenseRange(1, 20, 1), {0, 1}})
    ->ArgNames({"mission", "warm"})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
