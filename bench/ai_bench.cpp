// One frame of 10 to 200 zombies hunting the player on one level, after they have closed in
// and bite: the thinking (perception rays, routines, target choice), the crowd and the
// attacks, beside the bare crowd update of as many agents on the same navmesh. A third case
// runs the full enemy template, with its animation and ragdoll bones, for the whole frame.
// Compare the 50, 100 and 200 figures to see how the cost grows with the crowd.
//
// The same hunters and full enemies then come on a shipped level (mission 9's, its own
// waves held back), in two windows timed apart: the close-in, from their spawn for ten
// seconds while most of them walk, and the standing throng after it. "moving" is the share
// of them walking faster than 0.2 m/s as the window ends; 800 hunters are more than the
// crowd first holds.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "MissionLevel.h"
#include "enemies/NPCSpawner.h"
#include "enemies/WaveManager.h"

#include "content/prefabs/EnemyPrefabs.h"
#include "enemies/AI.h"
#include "enemies/CharacterDamage.h"
#include "enemies/NPCAttack.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/core/Engine.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavigationService.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "player/CameraControl.h"
#include "player/FPSPlayer.h"

namespace {

using namespace velkrin;

constexpr double kFrame = 1.0 / 60;
constexpr int kRetargetFrames = 18;  // the AI asks for a new path every 0.3 s
constexpr double kCloseInSeconds = 15;
// The throng keeps shifting as it presses on the player, so every run measures the same
// ten seconds after the close-in rather than as many frames as the timer asks for; and as
// what a throng costs depends on the shape it packs into, each case is run eight times, the
// ring of zombies turned a little further each time, and reported as the mean of the eight.
constexpr int kMeasuredFrames = 600;
constexpr int kRuns = 8;

/// Every case measures the same window, run after run, and reports the mean of its runs.
void measuredWindow(benchmark::internal::Benchmark* b) {
    b->Iterations(kMeasuredFrames)
        ->Repetitions(kRuns)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMicrosecond);
}

/// A 120 m square with a few walls, the player in the middle.
struct Level {
    Engine engine;
    NavigationService& nav;
    Object* player = nullptr;

    Level() : nav(engine.addService<NavigationService>()) {
        engine.addService<PhysicsWorld>();
        engine.addService<AnimationSystem>();
        content::registerEnemyPrefabs(engine);
        block({0, -0.5f, 0}, {120, 1, 120});
        for (int i = 0; i < 8; ++i) {
            float a = 0.785f * float(i);
            block({12 * std::sin(a), 1.5f, 12 * std::cos(a)}, {4, 3, 0.4f}, a);
        }
        nav.bakeScene();
        player = engine.createObject("FPS Player");
        player->setLayer(8);
        auto* fps = player->addComponent<FPSPlayer>();
        fps->invulnerable = true;
        auto* capsule = player->addComponent<CapsuleCollider>();
        capsule->setHeight(1.8f);
        capsule->setRadius(0.4f);
        capsule->setCenter({0, 0.9f, 0});
        Object* camera = engine.createObject("Main Camera", player);
        camera->addComponent<CameraControl>()->playerObj = player;
    }
    void block(const Vec3& at, const Vec3& size, float yawRadians = 0) {
        Object* o = engine.createObject("Wall");
        o->transform().setPositionAndRotation(
            at, math::angleAxis(math::degrees(yawRadians), math::kUp));
        o->addComponent<BoxCollider>()->setSize(size);
    }
    /// Point `i` of `count` on the ring the zombies start from; each run turns the ring.
    static Vec3 ringPoint(int i, int count, int run) {
        float a = 6.2831853f * (float(i) + 1.37f * float(run)) / float(count);
        float r = 25 + float(i % 5) * 5;
        return {r * std::sin(a), 0, r * std::cos(a)};
    }
    void closeIn() {
        for (double t = 0; t < kCloseInSeconds; t += kFrame) engine.step(kFrame);
    }
    /// How many hunters stand within biting reach of the player (the scene may have
    /// destroyed some: they are held by handles).
    int inReach(const std::vector<Ref<AI>>& hunters) const {
        int count = 0;
        for (const Ref<AI>& ai : hunters) {
            if (!ai) continue;
            Vec3 d = ai->transform().position() - player->transform().position();
            count += glm::length(Vec3(d.x, 0, d.z)) < ai->shootRange + 0.5f ? 1 : 0;
        }
        return count;
    }
};

/// The parts that think, walk and bite, on a capsule body part without a model.
AI* bareHunter(Engine& e, const Vec3& at) {
    Object* root = e.createObject("Hunter");
    root->transform().setPosition(at);
    Object* body = e.createObject("Body", root);
    body->setLayer(13);
    auto* capsule = body->addComponent<CapsuleCollider>();
    capsule->setHeight(1.8f);
    capsule->setRadius(0.3f);
    capsule->setCenter({0, 0.9f, 0});
    auto* agent = root->addComponent<NavAgent>();
    agent->setRadius(0.35f);
    root->addComponent<NPCAttack>()->isMeleeAttack = true;
    auto* ai = root->addComponent<AI>();
    ai->huntPlayer = true;
    ai->useMecanim = true;
    ai->runSpeed = 3.4f;
    ai->shootRange = 1.8f;
    ai->shootAngle = 30;
    ai->eyeHeight = 1.6f;
    ai->reactionDelay = 0.3f;
    root->addComponent<CharacterDamage>();
    return ai;
}

void BM_HuntersThinkWalkAndBite(benchmark::State& state) {
    static int runs = 0;
    const int run = runs++;
    const int zombies = static_cast<int>(state.range(0));
    Level level;
    std::vector<Ref<AI>> hunters;
    for (int i = 0; i < zombies; ++i)
        hunters.push_back(bareHunter(level.engine, Level::ringPoint(i, zombies, run)));
    level.closeIn();
    for (auto _ : state) level.engine.step(kFrame);
    state.counters["zombies"] = zombies;
    state.counters["inReach"] = level.inReach(hunters);
}
BENCHMARK(BM_HuntersThinkWalkAndBite)->Arg(10)->Arg(50)->Arg(100)->Arg(200)->Apply(measuredWindow);

void BM_BareCrowd(benchmark::State& state) {
    static int runs = 0;
    const int run = runs++;
    const int zombies = static_cast<int>(state.range(0));
    Level level;
    std::vector<Ref<NavAgent>> agents;
    for (int i = 0; i < zombies; ++i) {
        Object* o = level.engine.createObject("Agent");
        o->transform().setPosition(Level::ringPoint(i, zombies, run));
        auto* agent = o->addComponent<NavAgent>();
        agent->setRadius(0.35f);
        agent->setSpeed(3.4f);
        agents.push_back(agent);
    }
    int frame = 0;
    for (auto _ : state) {
        if (frame % kRetargetFrames == 0)
            for (const Ref<NavAgent>& a : agents) a->setDestination(Vec3(0));
        level.nav.updateCrowd(static_cast<float>(kFrame));
        ++frame;
    }
    state.counters["zombies"] = zombies;
}
BENCHMARK(BM_BareCrowd)->Arg(50)->Arg(100)->Arg(200)->Apply(measuredWindow);

void BM_FullEnemiesWholeFrame(benchmark::State& state) {
    static int runs = 0;
    const int run = runs++;
    const int enemies = static_cast<int>(state.range(0));
    Level level;
    std::vector<Ref<AI>> hunters;
    for (int i = 0; i < enemies; ++i) {
        Object* o = level.engine.instantiate(content::kEnemyTemplates[0],
                                             Level::ringPoint(i, enemies, run));
        hunters.push_back(o->getComponent<AI>());
        hunters.back()->huntPlayer = true;
    }
    level.closeIn();
    for (auto _ : state) level.engine.step(kFrame);
    state.counters["zombies"] = enemies;
    state.counters["inReach"] = level.inReach(hunters);
}
BENCHMARK(BM_FullEnemiesWholeFrame)->Arg(10)->Arg(50)->Arg(100)->Arg(200)->Apply(measuredWindow);

constexpr int kShippedMission = 9;
constexpr int kWindowFrames = 600;
constexpr int kShippedRuns = 3;
enum Window { kCloseIn = 0, kThrong = 1 };

/// Mission 9's level with its waves held back and `count` of what `make` makes spawned
/// round the player on the navmesh.
struct ShippedLevel : bench::MissionLevel {
    std::vector<Ref<AI>> hunters;

    template <class Make>
    ShippedLevel(int count, int run, Make make) : MissionLevel(kShippedMission, run, 2) {
        if (auto* waves = engine->findObjectOfType<WaveManager>()) {
            waves->setEnabled(false);
            for (auto& s : waves->NpcSpawners)
                if (s) s->pauseSpawning = true;
        }
        auto& nav = *engine->service<NavigationService>();
        const Vec3 centre = player->transform().position();
        for (int i = 0; i < count; ++i) {
            Vec3 p = centre + Level::ringPoint(i, count, run);
            // A point inside a building or off the level comes in until it lands on the mesh.
            std::optional<Vec3> spot;
            for (float pull = 1; !spot && pull > 0.1f; pull -= 0.15f)
                spot = nav.samplePosition(centre + (p - centre) * pull, 2);
            if (spot) hunters.push_back(make(*engine, *spot));
        }
    }
    double movingShare() const {
        int moving = 0, alive = 0;
        for (const Ref<AI>& ai : hunters) {
            if (!ai) continue;
            ++alive;
            auto* agent = ai->object().getComponent<NavAgent>();
            moving += agent && glm::length(agent->velocity()) > 0.2f ? 1 : 0;
        }
        return alive ? double(moving) / alive : 0;
    }
};

template <class Make>
void runOnShippedLevel(benchmark::State& state, Make make) {
    static int runs = 0;
    const int run = ++runs;
    ShippedLevel level(static_cast<int>(state.range(0)), run, make);
    if (state.range(1) == kThrong) level.steps(kWindowFrames);
    for (auto _ : state) level.engine->step(kFrame);
    state.counters["spawned"] = static_cast<double>(level.hunters.size());
    state.counters["moving"] = level.movingShare();
}

void BM_HuntersOnShippedLevel(benchmark::State& state) {
    runOnShippedLevel(state, [](Engine& e, const Vec3& at) { return bareHunter(e, at); });
}

void BM_FullEnemiesOnShippedLevel(benchmark::State& state) {
    runOnShippedLevel(state, [](Engine& e, const Vec3& at) {
        AI* ai = e.instantiate(content::kEnemyTemplates[0], at)->getComponent<AI>();
        ai->huntPlayer = true;
        return ai;
    });
}

void shippedWindows(benchmark::internal::Benchmark* b, std::vector<int64_t> counts) {
    b->ArgsProduct({std::move(counts), {kCloseIn, kThrong}})
        ->ArgNames({"hunters", "throng"})
        ->Iterations(kWindowFrames)
        ->Repetitions(kShippedRuns)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_HuntersOnShippedLevel)->Apply([](benchmark::internal::Benchmark* b) {
    shippedWindows(b, {50, 100, 200, 400, 500, 800});
});
BENCHMARK(BM_FullEnemiesOnShippedLevel)->Apply([](benchmark::internal::Benchmark* b) {
    shippedWindows(b, {50, 100, 200, 400});
});

}  // namespace

BENCHMARK_MAIN();
