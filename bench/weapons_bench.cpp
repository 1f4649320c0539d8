// The weapon in hand against the shooting range's 20 practice dummies: one shot (rays, hit
// dispatch by layer, impact effects, decals, tracer, muzzle flash, shell) and one whole frame of
// automatic fire at 60 frames per second.
#include <benchmark/benchmark.h>

#include "app/Cli.h"
#include "app/Services.h"
#include "content/prefabs/weapons/RangeShooter.h"
#include "content/prefabs/weapons/WeaponRangeScene.h"
#include "content/scenes/Scenes.h"
#include "platform/core/Engine.h"
#include "player/InputControl.h"
#include "player/WeaponBehavior.h"
#include "state/PlayerPref.h"

namespace {

using namespace velkrin;

struct Range {
    Engine engine;
    content::RangeShooter* shooter = nullptr;
    WeaponBehavior* gun = nullptr;

    Range() {
        CliOptions cli;
        cli.headless = true;
        engine.setHeadless(true);
        installPlatformServices(engine, cli);
        content::registerScenes(engine);
        engine.scenes().load(content::kWeaponRangeScene);
        for (int i = 0; i < 3; ++i) engine.step(1.0 / 60);
        Object* player = engine.find("FPS Player");
        shooter = player->getComponent<content::RangeShooter>();
        shooter->setEnabled(false);  // the benchmark holds the trigger
        content::drawWeapon(shooter->rig, 5);
        gun = shooter->rig.weapons[5].get();
        gun->ammo = gun->maxAmmo = 1 << 30;
        for (int i = 0; i < 180; ++i) engine.step(1.0 / 60);  // past the draw and level start
    }
};

void BM_Shot(benchmark::State& state) {
    Range range;
    WeaponBehavior& gun = *range.gun;
    for (auto _ : state) {
        gun.bulletsLeft = gun.bulletsPerClip;
        gun.lastFireTime = gun.nextFireTime = -1;
        gun.Fire();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Shot)->Unit(benchmark::kMicrosecond);

void BM_AutoFireFrame(benchmark::State& state) {
    Range range;
    range.shooter->rig.input->fireHold = true;
    WeaponBehavior& gun = *range.gun;
    int64_t shots = 0;
    for (auto _ : state) {
        gun.bulletsLeft = gun.bulletsPerClip;  // no reloads in the measured frames
        int before = gun.bulletsLeft;
        range.engine.step(1.0 / 60);
        shots += before - gun.bulletsLeft;
    }
    state.counters["shots_per_frame"] =
        benchmark::Counter(static_cast<double>(shots) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_AutoFireFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
