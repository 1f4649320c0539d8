// The weapon in hand against the weapons range's 20 practice dummies: frames of automatic fire
// at 60 frames per second, with a shot (ray, hit dispatch by layer, impact effects, decal,
// tracer, muzzle flash, ejected shell) in every frame and with none, and at the gun's own rate.
#include <benchmark/benchmark.h>

#include "app/Cli.h"
#include "app/Services.h"
#include "content/registry/SceneRegistry.h"
#include "content/testbeds/RangeShooter.h"
#include "content/testbeds/WeaponRangeScene.h"
#include "platform/core/Engine.h"
#include "platform/input/InputService.h"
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
    /// Holds the trigger as a player does, through the "Fire" button.
    void holdFire(bool held) {
        engine.service<InputService>()->state().setButton("Fire", held, InputSource::Direct);
    }
};

/// A frame of automatic fire with one shot in it: the schedule is reset so that every frame
/// fires, the counters of the frame with no shot beside it.
void BM_FireFrame(benchmark::State& state) {
    Range range;
    bool firing = state.range(0) != 0;
    WeaponBehavior& gun = *range.gun;
    for (auto _ : state) {
        range.holdFire(firing);
        gun.bulletsLeft = gun.bulletsPerClip;  // no reloads in the measured frames
        gun.lastFireTime = gun.nextFireTime = -1;
        gun.shootStartTime = -1;
        range.engine.step(1.0 / 60);
    }
    state.SetLabel(firing ? "one shot per frame" : "no shot");
}
BENCHMARK(BM_FireFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

/// Automatic fire at its own rate, frame by frame.
void BM_AutoFireFrame(benchmark::State& state) {
    Range range;
    WeaponBehavior& gun = *range.gun;
    int64_t shots = 0;
    for (auto _ : state) {
        range.holdFire(true);
        gun.bulletsLeft = gun.bulletsPerClip;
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
