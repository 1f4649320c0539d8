// Ray casts against a level of 1 000 colliders: our cast beside Bullet's own rayTest on the
// very same world, apart and in turns within one run, so the difference is what our
// filtering and hit building cost.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <ctime>
#include <random>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/WorldNative.h"

namespace {

using namespace velkrin;

// The ground counts as one of these, so the loop in Level, which starts at 1, adds 999 props.
constexpr int kColliders = 1000;
constexpr int kRays = 10000;
constexpr float kRange = 100;

struct Level {
    Engine engine;
    // Members are initialised in declaration order, so engine has to stay above this reference,
    // whose initialiser calls it.
    PhysicsWorld& physics = engine.addService<PhysicsWorld>();
    std::vector<std::pair<Vec3, Vec3>> rays;  // origin, unit direction

    // The fixed seed repeats the same level and rays in every run of one build. Each draw advances
    // the shared generator, so adding or moving one changes everything placed after it, and hit
    // counts can then no longer be compared with earlier results.
    Level() {
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> place(-100, 100), size(0.5f, 4), unit(-1, 1);
        Object* ground = engine.createObject("ground");
        ground->transform().setPosition(Vec3(0, -0.5f, 0));
        ground->addComponent<BoxCollider>()->setSize(Vec3(200, 1, 200));
        for (int i = 1; i < kColliders; ++i) {
            Object* o = engine.createObject("prop");
            float s = size(rng);
            o->setLayer(i % 4);
            o->transform().setPosition(Vec3(place(rng), s * 0.5f, place(rng)));
            // Multiples of 3 become spheres: 333 of the 999 props, leaving 666 boxes.
            if (i % 3 == 0)
                o->addComponent<SphereCollider>()->setRadius(s * 0.5f);
            else
                o->addComponent<BoxCollider>()->setSize(Vec3(s, s * 1.5f, s));
        }
        for (int i = 0; i < kRays; ++i) {
            // Before normalising, the vertical part lies between -0.25 and 0.15, so most rays run
            // nearly level with a slight downward bias, starting 1.5 above the ground plane.
            Vec3 dir = glm::normalize(Vec3(unit(rng), unit(rng) * 0.2f - 0.05f, unit(rng)));
            rays.push_back({Vec3(place(rng), 1.5f, place(rng)), dir});
        }
        engine.step(0.02f);
    }
};

// Built on the first call and then shared, so all the benchmarks cast the same rays into the same
// world.
Level& level() {
    static Level instance;
    return instance;
}

// Hits are averaged over the iterations, giving the hits of one pass over the rays. Ours and
// Bullet's can thus be compared even when their iteration counts differ.
void finish(benchmark::State& state, long hits) {
    state.SetItemsProcessed(state.iterations() * kRays);
    state.counters["hits"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}

long castOurs(Level& l) {
    long hits = 0;
    for (auto& [origin, dir] : l.rays)
        hits += l.physics.raycast(origin, dir, kRange, layers::kAll).has_value();
    return hits;
}

long castBare(Level& l) {
    btCollisionWorld& world = l.physics.native().world;
    long hits = 0;
    for (auto& [origin, dir] : l.rays) {
        btVector3 from = physics_detail::toBt(origin);
        // Bullet takes an end point instead of a direction and a length; since dir has unit
        // length, this one lies exactly kRange away.
        btVector3 to = physics_detail::toBt(origin + dir * kRange);
        // The callback keeps the closest hit fraction found so far, so each ray needs a new one; a
        // reused one would carry the previous ray's hit into the next.
        btCollisionWorld::ClosestRayResultCallback cb(from, to);
        world.rayTest(from, to, cb);
        hits += cb.hasHit();
    }
    return hits;
}

void BM_Raycast_Ours(benchmark::State& state) {
    long hits = 0;
    for (auto _ : state) hits += castOurs(level());
    finish(state, hits);
}
BENCHMARK(BM_Raycast_Ours)->Unit(benchmark::kMillisecond);

void BM_Raycast_BulletRayTest(benchmark::State& state) {
    long hits = 0;
    for (auto _ : state) hits += castBare(level());
    finish(state, hits);
}
BENCHMARK(BM_Raycast_BulletRayTest)->Unit(benchmark::kMillisecond);

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

/// Both casts in turn, each timed on this thread's CPU clock: the ratio then holds on a
/// machine whose load changes while the benchmark runs.
void BM_Raycast_OursOverBullet(benchmark::State& state) {
    double ours = 0, bare = 0;
    long hits = 0;
    for (auto _ : state) {
        double t0 = threadCpuSeconds();
        hits += castOurs(level());
        double t1 = threadCpuSeconds();
        castBare(level());
        bare += threadCpuSeconds() - t1;
        // t1 both ends our pass and starts Bullet's, so no time between them goes uncounted.
        ours += t1 - t0;
    }
    finish(state, hits);
    // A ratio of summed times, not a mean of ratios: 30 ms against 20 ms gives 1.5.
    state.counters["ratio"] = ours / bare;
}
BENCHMARK(BM_Raycast_OursOverBullet)->Unit(benchmark::kMillisecond);

// Here hits adds up every collider returned along each ray, so the counter may exceed kRays.
void BM_RaycastAll_Ours(benchmark::State& state) {
    Level& l = level();
    long hits = 0;
    for (auto _ : state)
        for (auto& [origin, dir] : l.rays)
            hits +=
                static_cast<long>(l.physics.raycastAll(origin, dir, kRange, layers::kAll).size());
    finish(state, hits);
}
BENCHMARK(BM_RaycastAll_Ours)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
