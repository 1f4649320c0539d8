// Frame cost of a whole mission at each quality level, drawn at 1280x720 off-screen
// (Mesa's software rasterizer): the level, its zombies, the player's rig and the HUD, after
// the intro has handed over. Arguments: mission number, quality level. The settings' low
// quality is level 1, normal quality level 4.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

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

void BM_MissionFrame(benchmark::State& state) {
    sharedWindow();
    Engine engine;
    engine.setHeadless(true);
    CliOptions cli;
    cli.headless = true;
    installPlatformServices(engine, cli);
    content::registerScenes(engine);
    std::string error;
    if (!content::prepareMission(int(state.range(0)), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Renderer& renderer = *engine.service<Renderer>();
    renderer.attachContext(kWidth, kHeight);
    engine.scenes().load(content::kMissionScene);
    for (int i = 0; i < 3; ++i) engine.step(1.0 / 60.0);
    if (Object* manager = engine.find("GP_Manager"))
        manager->getComponent<LevelZombieInfo>()->skipFlyCamera();
    renderer.setQualityLevel(int(state.range(1)));
    for (int i = 0; i < 30; ++i) engine.step(1.0 / 60.0);  // uploads, shader variants
    glFinish();
    for (auto _ : state) {
        engine.step(1.0 / 60.0);
        glFinish();  // the software rasterizer works behind the calls
    }
    state.counters["draw_calls"] = renderer.stats().drawCalls;
    state.counters["triangles"] = double(renderer.stats().triangles);
    renderer.detachContext();
}

BENCHMARK(BM_MissionFrame)
    ->ArgsProduct({{1, 10}, {0, 1, 2, 3, 4, 5}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace
}  // namespace velkrin

BENCHMARK_MAIN();
