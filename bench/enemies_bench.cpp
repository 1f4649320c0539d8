// The enemy's costs that a level pays: making an enemy from its template (at load), a
// killing head shot with its ragdoll switch, and handing out a pooled copy (during play).
#include <benchmark/benchmark.h>

#include "content/prefabs/EnemyPrefabs.h"
#include "enemies/CharacterDamage.h"
#include "enemies/LocationDamage.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "player/VornObjectPool.h"

namespace {

using namespace velkrin;

// Times three moments of play in a small physics yard: making a soldier, killing it, and taking an
// object from a pool. Each case builds its own Yard, which adds the services, registers the
// prefabs and makes one throwaway soldier, so first-time costs are paid before measuring. The two
// enemy cases pause the timer around the work that only prepares or clears up an iteration.
constexpr const char* kSoldier = content::kEnemyTemplates[2];

struct Yard {
    Engine engine;
    Yard() {
        engine.addService<PhysicsWorld>();
        engine.addService<AnimationSystem>();
        content::registerEnemyPrefabs(engine);
        engine.createObject("Ground")->addComponent<BoxCollider>()->setSize({100, 1, 100});
        // The first enemy also makes the shared meshes and the sounds.
        engine.destroyImmediate(engine.instantiate(kSoldier));
    }
    // Returns the first damage zone whose object is named exactly "Head", or null if there is
    // none. The kill benchmark uses the result directly, so the soldier template must contain such
    // a zone.
    LocationDamage* head(Object* enemy) {
        for (auto* zone : enemy->getComponentsInChildren<LocationDamage>())
            if (zone->object().name() == "Head") return zone;
        return nullptr;
    }
};

void BM_MakeEnemy(benchmark::State& state) {
    Yard yard;
    for (auto _ : state) {
        Object* enemy = yard.engine.instantiate(kSoldier, {0, 0, 5});
        benchmark::DoNotOptimize(enemy);
        // Removing the enemy is not timed, and doing it each time keeps enemies from piling up and
        // slowing later iterations.
        state.PauseTiming();
        yard.engine.destroyImmediate(enemy);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MakeEnemy)->Unit(benchmark::kMicrosecond);

void BM_HeadShotKill(benchmark::State& state) {
    Yard yard;
    for (auto _ : state) {
        state.PauseTiming();
        Object* enemy = yard.engine.instantiate(kSoldier, {0, 0, 5});
        // The new enemy gets one frame before it is shot, so its first-frame work is not charged
        // to the kill.
        yard.engine.step(1.0 / 60);
        LocationDamage* zone = yard.head(enemy);
        state.ResumeTiming();
        zone->ApplyDamage(100, {0, 0, 1}, {0, 1.6f, 0}, nullptr, true, false);
        yard.engine.step(1.0 / 60);  // the bones turn physical, the gun drops
        state.PauseTiming();
        // The gun is destroyed apart from the enemy, and first, because the handle to it is read
        // from a component that goes away with the enemy.
        yard.engine.destroyImmediate(enemy->getComponent<CharacterDamage>()->gunInst.get());
        yard.engine.destroyImmediate(enemy);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HeadShotKill)->Unit(benchmark::kMicrosecond);

void BM_PoolHandOut(benchmark::State& state) {
    Yard yard;
    yard.engine.templates().add("Shell", [](Engine& e) {
        Object* shell = e.createObject("Shell");
        shell->addComponent<BoxCollider>()->setSize(Vec3(0.02f));
        return shell;
    });
    auto* pool = yard.engine.createObject("ObjectPool")->addComponent<VornObjectPool>();
    // Entry 0 keeps its defaults; the shells use entry 1, the index passed to SpawnPooledObj
    // below.
    pool->objRegistry.resize(2);
    pool->objRegistry[1].templateName = "Shell";
    pool->objRegistry[1].poolSize = 30;
    // The registry is filled in before this frame, so the pool can set itself up from it outside
    // the timing.
    yard.engine.step(1.0 / 60);
    float x = 0;
    for (auto _ : state) {
        // Nothing is handed back in the loop, so from the 31st call on the requests exceed the
        // pool size of 30.
        benchmark::DoNotOptimize(pool->SpawnPooledObj(1, {x, 1, 0}, Quat(1, 0, 0, 0)));
        x += 0.01f;
    }
}
BENCHMARK(BM_PoolHandOut);

}  // namespace

BENCHMARK_MAIN();
