// Building the key-binding table from a settings file that binds very many actions to one key
// (a hostile or generated file): each binding must cost the same however many came before.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "platform/input/KeyBindings.h"

namespace {

void BM_ManyActionsOnOneKey(benchmark::State& state) {
    std::map<std::string, std::string> overrides;
    for (int i = 0; i < state.range(0); ++i) overrides["Action " + std::to_string(i)] = "W";
    for (auto _ : state) {
        velkrin::KeyBindings bindings(overrides);
        benchmark::DoNotOptimize(bindings.actionsFor("W").size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ManyActionsOnOneKey)->RangeMultiplier(10)->Range(100, 100000)->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
