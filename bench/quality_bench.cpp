// Frame cost of a whole mission at each quality level, drawn at 1280x720 off-screen
// (Mesa's software rasterizer): the level, its zombies, the player's rig and the HUD, after
// the intro has handed over. Arguments: mission number, quality level. The settings' low
// quality is level 1, normal quality level 4.
//
// Then every mission at both of those levels, each in a fresh process of its own: the draw
// calls and the resident memory of each of 120 frames after the intro, their peak and mean.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "OffscreenWindow.h"
#include "app/Cli.h"
#include "app/Services.h"
#include "content/registry/SceneRegistry.h"
#include "content/scenes/MissionStart.h"
#include "content/scenes/Scenes.h"
#include "mission/LevelZombieInfo.h"
#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/window/Window.h"

namespace velkrin {
namespace {

using bench::kHeight;
using bench::kWidth;
using bench::sharedWindow;

/// A mission drawn off-screen at a quality level, past its intro and its first uploads.
struct DrawnMission {
    Engine engine;
    Renderer* renderer = nullptr;

    DrawnMission(int mission, int quality, std::string& error) {
        sharedWindow();
        engine.setHeadless(true);
        CliOptions cli;
        cli.headless = true;
        installPlatformServices(engine, cli);
        content::registerScenes(engine);
        if (!content::prepareMission(mission, error)) return;
        renderer = engine.service<Renderer>();
        renderer->attachContext(kWidth, kHeight);
        engine.scenes().load(content::kMissionScene);
        for (int i = 0; i < 3; ++i) engine.step(1.0 / 60.0);
        if (Object* manager = engine.find("GP_Manager"))
            manager->getComponent<LevelZombieInfo>()->skipFlyCamera();
        renderer->setQualityLevel(quality);
        for (int i = 0; i < 30; ++i) engine.step(1.0 / 60.0);  // uploads, shader variants
        glFinish();
    }
    ~DrawnMission() {
        if (renderer) renderer->detachContext();
    }
    void frame() {
        engine.step(1.0 / 60.0);
        glFinish();  // the software rasterizer works behind the calls
    }
};

void BM_MissionFrame(benchmark::State& state) {
    std::string error;
    DrawnMission mission(int(state.range(0)), int(state.range(1)), error);
    if (!mission.renderer) return state.SkipWithError(error.c_str());
    for (auto _ : state) mission.frame();
    state.counters["draw_calls"] = mission.renderer->stats().drawCalls;
    state.counters["triangles"] = double(mission.renderer->stats().triangles);
}

double residentMegabytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

struct DrawsAndMemory {
    double drawsPeak = 0, drawsMean = 0, megabytesPeak = 0, megabytesMean = 0;
};

constexpr int kSampledFrames = 120;

/// Plays the mission's frames in this process and sends what they drew and held to `out`.
[[noreturn]] void sampleInChild(int mission, int quality, int out) {
    DrawsAndMemory result;
    {
        std::string error;
        DrawnMission drawn(mission, quality, error);
        if (!drawn.renderer) _exit(1);
        for (int i = 0; i < kSampledFrames; ++i) {
            drawn.frame();
            double draws = drawn.renderer->stats().drawCalls, megabytes = residentMegabytes();
            result.drawsPeak = std::max(result.drawsPeak, draws);
            result.megabytesPeak = std::max(result.megabytesPeak, megabytes);
            result.drawsMean += draws / kSampledFrames;
            result.megabytesMean += megabytes / kSampledFrames;
        }
    }
    bool sent = write(out, &result, sizeof(result)) == sizeof(result);
    _exit(sent ? 0 : 1);
}

/// Every mission in a fresh process, so that the memory is that mission's alone (it must run
/// before anything in this process opens a window: a forked drawing context is not usable).
void BM_MissionDrawsAndMemory(benchmark::State& state) {
    DrawsAndMemory result;
    for (auto _ : state) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return state.SkipWithError("no pipe");
        std::fflush(nullptr);
        pid_t child = fork();
        if (child == 0) {
            close(pipeEnds[0]);
            sampleInChild(int(state.range(0)), int(state.range(1)), pipeEnds[1]);
        }
        close(pipeEnds[1]);
        bool got = read(pipeEnds[0], &result, sizeof(result)) == sizeof(result);
        close(pipeEnds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (!got) return state.SkipWithError("the mission did not run");
    }
    state.counters["draws_peak"] = result.drawsPeak;
    state.counters["draws_mean"] = result.drawsMean;
    state.counters["resident_MB_peak"] = result.megabytesPeak;
    state.counters["resident_MB_mean"] = result.megabytesMean;
}

BENCHMARK(BM_MissionDrawsAndMemory)
    ->ArgsProduct({benchmark::CreateDenseRange(1, 20, 1), {1, 4}})
    ->ArgNames({"mission", "quality"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

BENCHMARK(BM_MissionFrame)
    ->ArgsProduct({{1, 10}, {0, 1, 2, 3, 4, 5}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace
}  // namespace velkrin

BENCHMARK_MAIN();
