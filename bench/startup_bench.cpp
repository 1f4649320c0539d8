// How long the game takes from its start to its first drawn frame (off-screen, Mesa's
// software rasterizer): the menu, and the first and the last mission. Each run starts the
// game's own program afresh (fork and exec, its libraries loaded and its pages faulted in
// as a player's start does) on one core: the lowest of the cores this benchmark may use, so
// `taskset -c 3 bench_startup` runs every start on core 3. "cold" starts from an empty data
// folder, "warm" from one a previous run left its caches in. Beside the wall time, "cpu_ms"
// is the CPU time of the child's every thread: on a shared machine it tells the work apart
// from the waiting for a core.
#include <benchmark/benchmark.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// Keeps the calling process (and what it starts) to the lowest core it may run on.
void pinToOneCore() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof(allowed), &allowed) != 0) return;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &allowed)) {
            cpu_set_t one;
            CPU_ZERO(&one);
            CPU_SET(cpu, &one);
            sched_setaffinity(0, sizeof(one), &one);
            return;
        }
}

/// Runs the game's program in a child process; false when it failed (a mission still
/// running after its one frame ends "unfinished", exit code 3, and counts as run). Adds the
/// child's CPU seconds.
bool runOnce(const std::vector<std::string>& args, double& cpuSeconds) {
    std::vector<char*> argv = {const_cast<char*>(VELKRIN_GAME_PROGRAM)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        if (!std::freopen("/dev/null", "w", stdout)) _exit(4);
        execv(argv[0], argv.data());
        _exit(5);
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

int main(int argc, char** argv) {
    pinToOneCore();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
