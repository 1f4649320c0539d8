// Frame cost of the renderer at 1280x720 off-screen (Mesa's software rasterizer): a frame
// that only clears, the sandbox as it ships, and a busy level (200 props, 50 humanoids,
// 4 particle systems). Counters give the draw calls and triangles of the last frame.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>
#include <string>

#include "OffscreenWindow.h"
#include "content/testbeds/SandboxScene.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/window/Window.h"

namespace velkrin {
namespace {

using bench::kHeight;
using bench::kWidth;
using bench::sharedWindow;

/// Runs frames of the scene the builder makes and reports the last frame's figures.
template <class Build>
void runFrames(benchmark::State& state, Build build) {
    sharedWindow();
    Engine engine;
    engine.addService<AnimationSystem>();
    Renderer& renderer = engine.addService<Renderer>();
    renderer.attachContext(kWidth, kHeight);
    renderer.setQualityLevel(int(state.range(0)));
    engine.scenes().add("bench", [&](SceneBuild& b) { build(b.engine()); });
    engine.scenes().load("bench");
    for (int i = 0; i < 5; ++i) engine.step(1.0 / 60.0);  // uploads and shader variants
    glFinish();
    for (auto _ : state) {
        engine.step(1.0 / 60.0);
        glFinish();  // the software rasterizer works behind the calls
    }
    state.counters["draw_calls"] = renderer.stats().drawCalls;
    state.counters["triangles"] = double(renderer.stats().triangles);
    state.counters["visible"] = renderer.stats().visibleRenderers;
    renderer.detachContext();
}

void BM_ClearOnlyFrame(benchmark::State& state) {
    runFrames(state, [](Engine& e) {
        Object* o = e.createObject("Main Camera");
        o->setTag("MainCamera");
        o->addComponent<Camera>()->clearFlags = Camera::Clear::SolidColor;
    });
}

void BM_SandboxFrame(benchmark::State& state) {
    runFrames(state, [](Engine& e) { content::buildSandbox(e, content::SandboxOptions{}); });
}

void BM_BusyLevelFrame(benchmark::State& state) {
    runFrames(state, [](Engine& e) { content::buildSandbox(e, {200, 50, 4}); });
}

// The argument is the quality level: 3 is the game's low setting, 4 its normal one.
BENCHMARK(BM_ClearOnlyFrame)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SandboxFrame)->Arg(0)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BusyLevelFrame)->Arg(3)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkrin

BENCHMARK_MAIN();
