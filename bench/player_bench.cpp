// A blast among props: one explosive set off in a yard of sturdy explosives (each one a
// collider in the radius, tested for a clear line and hurt), for a growing number of them.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "scenery/ExplosiveObject.h"

namespace {

using namespace velkrin;

struct Yard {
    Engine engine;
    ExplosiveObject* bomb = nullptr;

    explicit Yard(int props) {
        engine.addService<PhysicsWorld>();
        bomb = place({0, 0.5f, 0}, 1);
        bomb->objectPoolIndex = 1;  // reset and put away after the blast, ready again
        bomb->damageDelay = 0;
        for (int i = 0; i < props; ++i) {
            float angle = static_cast<float>(i) * 2.39996f;  // spread round the bomb
            float distance = 1.5f + 5 * std::sqrt(static_cast<float>(i + 1) / props);
            place({distance * std::cos(angle), 0.5f, distance * std::sin(angle)}, 1e9f);
        }
        engine.step(1.0 / 60);
    }
    ExplosiveObject* place(const Vec3& at, float hitPoints) {
        Object* o = engine.createObject("Barrel");
        o->transform().setPosition(at);
        o->addComponent<BoxCollider>()->setSize({0.6f, 0.9f, 0.6f});
        auto* x = o->addComponent<ExplosiveObject>();
        x->hitPoints = hitPoints;
        return x;
    }
};

void BM_Blast(benchmark::State& state) {
    Yard yard(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        yard.bomb->object().setActive(true);
        yard.bomb->ApplyDamage(1);
        yard.engine.step(1.0 / 60);  // the blast
        yard.engine.step(1.0 / 60);  // back in the pool
    }
    state.SetLabel(std::to_string(state.range(0)) + " props in the radius, two frames");
}
BENCHMARK(BM_Blast)->Arg(0)->Arg(10)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
