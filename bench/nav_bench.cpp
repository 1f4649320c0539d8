// The navmesh bake of a 200 m level with 300 obstacles (tiles on every core, and on one
// thread as Recast runs by itself), and the crowd update with 50 to 500 agents chasing one
// target: our service beside a bare dtCrowd on the same navmesh, apart and in turns within
// one run. The bare crowd comes twice: set up as ours is (its steering and neighbour grid
// tuned), and as Detour sets itself up by default, so that what the wrapper costs and what
// the tuning saves read apart.
#include <DetourCrowd.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <ctime>
#include <memory>
#include <random>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavigationService.h"
#include "platform/nav/detail/CrowdSetup.h"
#include "platform/nav/detail/NavMeshNative.h"

namespace {

using namespace velkrin;

constexpr float kHalf = 100;  // the level is 200 m square
constexpr float kFrame = 1 / 60.0f;
constexpr int kRetargetFrames = 18;  // the AI asks for a new path every 0.3 s

TriangleMesh levelGeometry() {
    TriangleMesh mesh;
    mesh.addBox(glm::translate(Mat4(1), Vec3(0, -0.5f, 0)), Vec3(kHalf, 0.5f, kHalf));
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> place(-kHalf + 5, kHalf - 5), size(0.5f, 2.5f),
        height(0.5f, 1.5f), yaw(0, 90);
    for (int i = 0; i < 300; ++i) {
        Vec3 half(size(rng), height(rng), size(rng));
        Mat4 m = glm::translate(Mat4(1), Vec3(place(rng), half.y, place(rng))) *
                 glm::mat4_cast(math::angleAxis(yaw(rng), math::kUp));
        mesh.addBox(m, half);
    }
    return mesh;
}

const TriangleMesh& geometry() {
    static TriangleMesh mesh = levelGeometry();
    return mesh;
}

void BM_NavMeshBake(benchmark::State& state) {
    NavMeshSettings settings;
    settings.threads = static_cast<int>(state.range(0));
    NavMesh mesh;
    for (auto _ : state) benchmark::DoNotOptimize(mesh.bake(geometry(), settings));
    state.counters["tiles"] = mesh.tileCount();
}
BENCHMARK(BM_NavMeshBake)->Arg(1)->Arg(0)->ArgNames({"threads"})->Unit(benchmark::kMillisecond);

/// The target circles the middle of the level; agents start in a ring around it.
Vec3 targetAt(int frame) {
    float a = static_cast<float>(frame) * kFrame * 0.5f;
    return {10 * std::cos(a), 0, 10 * std::sin(a)};
}

std::vector<Vec3> startPoints(int count) {
    std::vector<Vec3> points;
    for (int i = 0; i < count; ++i) {
        float a = static_cast<float>(i) * 6.2831853f / static_cast<float>(count);
        float r = 40 + static_cast<float>(i % 5) * 6;
        points.push_back({r * std::cos(a), 0, r * std::sin(a)});
    }
    return points;
}

/// Our service moving `count` agents after the circling target.
struct OurCrowd {
    Engine engine;
    NavigationService& nav = engine.addService<NavigationService>();
    std::vector<NavAgent*> agents;

    explicit OurCrowd(int count) {
        nav.bake(geometry());
        for (const Vec3& p : startPoints(count)) {
            Object* o = engine.createObject("zombie");
            o->transform().setPosition(p);
            auto* a = o->addComponent<NavAgent>();
            a->setSpeed(4);
            agents.push_back(a);
        }
    }
    void step(int frame) {
        if (frame % kRetargetFrames == 0)
            for (NavAgent* a : agents) a->setDestination(targetAt(frame));
        nav.updateCrowd(kFrame);
    }
};

enum class Setup { Tuned, DetourDefault };

/// A bare dtCrowd doing the same on the same navmesh with the agents' settings of ours, set
/// up as ours or as Detour's own defaults have it (its grid sized by the largest agent, its
/// one steering set refined five times).
template <Setup setup>
struct BareCrowd {
    NavMesh mesh;
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd{dtAllocCrowd(), dtFreeCrowd};
    std::vector<int> agents;

    explicit BareCrowd(int count) {
        mesh.bake(geometry());
        if (setup == Setup::Tuned)
            nav_detail::setUpCrowd(*crowd, mesh.native().mesh.get());
        else
            crowd->init(nav_detail::kFirstCrowdCapacity, nav_detail::kMaxCrowdAgentRadius,
                        mesh.native().mesh.get());
        dtCrowdAgentParams params;
        std::memset(&params, 0, sizeof(params));
        params.radius = 0.5f;
        params.height = 2;
        params.maxAcceleration = 8;
        params.maxSpeed = 4;
        params.collisionQueryRange = 6;
        params.pathOptimizationRange = 15;
        params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS |
                             DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE |
                             DT_CROWD_SEPARATION;
        params.separationWeight = 2;
        for (const Vec3& p : startPoints(count)) agents.push_back(crowd->addAgent(&p.x, &params));
    }
    void step(int frame) {
        if (frame % kRetargetFrames == 0) {
            nav_detail::NavMeshNative& native = mesh.native();
            const float extents[3] = {2, 4, 2};
            Vec3 target = targetAt(frame), spot;
            dtPolyRef ref = 0;
            native.query->findNearestPoly(&target.x, extents, &native.filter, &ref, &spot.x);
            for (int a : agents) crowd->requestMoveTarget(a, ref, &spot.x);
        }
        crowd->update(kFrame, nullptr);
    }
};

template <class Crowd>
void runCrowd(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    int frame = 0;
    for (auto _ : state) crowd.step(frame++);
    state.counters["agents"] = static_cast<double>(state.range(0));
}

void BM_Crowd_Ours(benchmark::State& state) {
    runCrowd<OurCrowd>(state);
}
void BM_Crowd_BareDetour(benchmark::State& state) {
    runCrowd<BareCrowd<Setup::Tuned>>(state);
}
void BM_Crowd_BareDetourDefaultSetup(benchmark::State& state) {
    runCrowd<BareCrowd<Setup::DetourDefault>>(state);
}
void crowdSizes(benchmark::internal::Benchmark* b) {
    b->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Arg(500)->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_Crowd_Ours)->Apply(crowdSizes);
BENCHMARK(BM_Crowd_BareDetour)->Apply(crowdSizes);
BENCHMARK(BM_Crowd_BareDetourDefaultSetup)->Apply(crowdSizes);

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

/// The three crowds stepped in turn, each frame timed on this thread's CPU clock: the ratios
/// then hold on a machine whose load changes while the benchmark runs. "ratio" is ours over
/// the bare crowd set up as ours, "ratio_default" ours over Detour's default setup.
void BM_Crowd_OursOverBare(benchmark::State& state) {
    OurCrowd ours(static_cast<int>(state.range(0)));
    BareCrowd<Setup::Tuned> bare(static_cast<int>(state.range(0)));
    BareCrowd<Setup::DetourDefault> detourDefault(static_cast<int>(state.range(0)));
    double oursSeconds = 0, bareSeconds = 0, defaultSeconds = 0;
    int frame = 0;
    for (auto _ : state) {
        double t0 = threadCpuSeconds();
        ours.step(frame);
        double t1 = threadCpuSeconds();
        bare.step(frame);
        double t2 = threadCpuSeconds();
        detourDefault.step(frame);
        defaultSeconds += threadCpuSeconds() - t2;
        bareSeconds += t2 - t1;
        oursSeconds += t1 - t0;
        ++frame;
    }
    state.counters["ours_us"] = 1e6 * oursSeconds / frame;
    state.counters["bare_us"] = 1e6 * bareSeconds / frame;
    state.counters["default_us"] = 1e6 * defaultSeconds / frame;
    state.counters["ratio"] = oursSeconds / bareSeconds;
    state.counters["ratio_default"] = oursSeconds / defaultSeconds;
}
BENCHMARK(BM_Crowd_OursOverBare)->Apply(crowdSizes);

}  // namespace

BENCHMARK_MAIN();
