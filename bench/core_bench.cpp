// Engine core costs: behaviour dispatch, delayed calls, routine resumes, saved-game access.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"

namespace velkrin {
namespace {

// Times engine paths one at a time: each case builds its own engine or store, does its set-up
// before the measured loop, then repeats a single operation. Spinner is the cheapest useful
// behaviour: its one addition per frame leaves mostly dispatch to measure, and it also hosts the
// delayed calls and the routines. The engine cases load a scene that builds nothing, so the
// objects in it are the ones the benchmark creates.
struct Spinner : Behaviour {
    float angle = 0;
    void update() override { angle += engine().time().deltaTime; }
};

void loadEmptyScene(Engine& engine) {
    engine.scenes().add("bench", [](SceneBuild&) {});
    engine.scenes().load("bench");
}

// One whole frame with N updating behaviours; the figure per behaviour is the goal.
void BM_UpdateDispatch(benchmark::State& state) {
    Engine engine;
    loadEmptyScene(engine);
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) engine.createObject("S")->addComponent<Spinner>();
    // One frame runs off the clock, so first-frame work for the new behaviours is not counted.
    engine.step(0.016);
    for (auto _ : state) engine.step(0.016);
    state.SetItemsProcessed(state.iterations() * n);  // behaviour updates per second
}
BENCHMARK(BM_UpdateDispatch)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_ScheduleDelayedCalls(benchmark::State& state) {
    Engine engine;
    loadEmptyScene(engine);
    auto* host = engine.createObject("Host")->addComponent<Spinner>();
    int fired = 0;
    for (auto _ : state) {
        // The delays cycle from 0 to 0.999 s, so 100 calls share each one: i = 1500 gives 0.5 s,
        // as does i = 500.
        for (int i = 0; i < 100000; ++i)
            host->invoke("Call", 0.001f * static_cast<float>(i % 1000), [&fired] { ++fired; });
        // Clearing up is not timed. Pending calls are cancelled before the clock moves on by 2 s,
        // which is longer than the longest delay, so the next round does not add to this one's
        // calls.
        state.PauseTiming();
        host->cancelInvoke();
        engine.step(2.0);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_ScheduleDelayedCalls)->Unit(benchmark::kMillisecond);

// Each frame resumes every routine once (nextFrame); the figure is per resume.
void BM_RoutineResume(benchmark::State& state) {
    Engine engine;
    loadEmptyScene(engine);
    auto* host = engine.createObject("Host")->addComponent<Spinner>();
    const int n = 1000;
    long resumes = 0;
    // The counter is passed as a parameter, not captured: a coroutine keeps its parameters in its
    // own frame, while captures live in the lambda object, which is gone once this statement ends.
    for (int i = 0; i < n; ++i)
        host->startRoutine("R" + std::to_string(i), [](long& count) -> Routine {
            for (;;) {
                co_await nextFrame();
                ++count;
            }
        }(resumes));
    for (auto _ : state) engine.step(0.016);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_RoutineResume)->Unit(benchmark::kMicrosecond);

struct StoreFile {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("velkrin-bench-" + std::to_string(getpid()));
    std::unique_ptr<PreferenceStore> store;
    StoreFile() {
        std::filesystem::create_directories(dir);
        store = PreferenceStore::open(dir / "prefs.db").store;
    }
    ~StoreFile() {
        // Members are destroyed after this body, so the store must be closed by hand before its
        // directory is removed.
        store.reset();
        std::filesystem::remove_all(dir);
    }
};

void BM_PrefsReadCached(benchmark::State& state) {
    StoreFile f;
    for (int i = 0; i < 500; ++i) f.store->setInt("Total Enemy In Mission " + std::to_string(i), i);
    // The key is built once, outside the loop, so the lookup is timed without the string
    // formatting.
    const std::string key = "Total Enemy In Mission 250";
    for (auto _ : state) benchmark::DoNotOptimize(f.store->getInt(key));
}
BENCHMARK(BM_PrefsReadCached);

void BM_PrefsWrite(benchmark::State& state) {
    StoreFile f;
    int v = 0;
    // The value changes on every write, so no write merely repeats the stored one.
    for (auto _ : state) f.store->setInt("TotalDoller", ++v);
}
BENCHMARK(BM_PrefsWrite)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace velkrin

BENCHMARK_MAIN();
