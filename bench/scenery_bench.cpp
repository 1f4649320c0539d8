// What the living scenery costs a frame: a busy level's worth of swaying crowns, awnings
// and doors, failing lamps and flickering fires, blinking signs and shimmering screens, each
// writing its one value. No allocation happens in the loop.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "scenery/BlinkingSign.h"
#include "scenery/FlickerLight.h"
#include "scenery/WindSway.h"

namespace {

using namespace velkrin;

struct Scenery {
    Engine engine;
    std::vector<Behaviour*> movers;

    explicit Scenery(int count) {
        for (int i = 0; i < count; ++i) {
            Object* o = engine.createObject("Prop");
            o->addComponent<Light>();
            o->addComponent<MeshRenderer>();
            Behaviour* mover = nullptr;
            switch (i % 3) {
                case 0: mover = o->addComponent<WindSway>(); break;
                case 1: mover = o->addComponent<FlickerLight>(); break;
                default: mover = o->addComponent<BlinkingSign>(); break;
            }
            mover->start();
            movers.push_back(mover);
        }
    }
};

void BM_SceneryFrame(benchmark::State& state) {
    Scenery scenery(int(state.range(0)));
    double t = 0;
    for (auto _ : state) {
        t += 1.0 / 60;
        scenery.engine.time().time = t;
        for (Behaviour* mover : scenery.movers) mover->update();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// A large level has some 150 movers; 600 is four such levels.
BENCHMARK(BM_SceneryFrame)->Arg(150)->Arg(600)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
