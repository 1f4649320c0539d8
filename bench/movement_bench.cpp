// The player on foot: frames at 60 per second of a player walking (or sprinting) in circles on
// a floor among crates, with the look turning, the aim, the bob, the sway and the camera all
// running, against the same frames with the player standing still.
#include <benchmark/benchmark.h>

#include "content/mission/MovementRig.h"
#include "content/prefabs/weapons/WeaponRig.h"
#include "platform/core/Engine.h"
#include "platform/events/EventHub.h"
#include "platform/input/InputService.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "player/CameraControl.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/InputControl.h"
#include "player/Ironsights.h"
#include "player/PlayerWeapons.h"
#include "player/SmoothMouseLook.h"
#include "state/PlayerPref.h"

namespace {

using namespace velkrin;

// Assembles a complete walking player and times whole engine frames while simulated input drives
// it. Course adds the services, the floor and crates, then the player with its camera and weapon
// holder, and runs 61 frames before handing over. BM_PlayerFrame then writes only to the shared
// input state, and each engine step carries that input through the movement, look and camera
// components.
struct Course {
    Engine engine;
    InputService* input = nullptr;

    Course() {
        // These preferences are static, so they are reset to give each case the same start within
        // one process.
        PlayerPref::resetToInitial();
        engine.addService<EventHub>();
        input = &engine.addService<InputService>();
        engine.addService<PhysicsWorld>();
        box({0, -0.5f, 0}, {200, 1, 200});
        // Five rows of eight crates, 6 m apart: i = 13 is column 5, row 1, so x = 9 and z = 14.
        // The first row is at z = 8, clear of the origin, and the crates rest on the floor, whose
        // top is at y = 0.
        for (int i = 0; i < 40; ++i)
            box({static_cast<float>(i % 8) * 6 - 21, 0.5f, static_cast<float>(i / 8) * 6 + 8},
                {1, 1, 1});
        Object* player = engine.createObject("FPS Player");
        player->setLayer(8);
        player->addComponent<FPSPlayer>();
        player->addComponent<FPSRigidBodyWalker>();
        auto* flags = player->addComponent<InputControl>();
        player->addComponent<Ironsights>();
        player->addComponent<CapsuleCollider>();
        Object* rig = engine.createObject("Camera Rig", player);
        // The inner call creates the bob object first, so the chain runs player, Camera Rig,
        // CameraBob, Main Camera, Weapons.
        Object* camera = engine.createObject("Main Camera", engine.createObject("CameraBob", rig));
        camera->addComponent<Camera>();
        auto* look = camera->addComponent<SmoothMouseLook>();
        camera->addComponent<CameraControl>()->playerObj = player;
        Object* holder = engine.createObject("Weapons", camera);
        // The rig only gathers pointers to parts that already exist, so it is filled in after they
        // are made and before the movement is added.
        content::WeaponRig parts;
        parts.camera = camera;
        parts.holder = holder;
        parts.inventory = holder->addComponent<PlayerWeapons>();
        parts.input = flags;
        content::addPlayerMovement(*player, parts);
        engine.step(1.0 / 60);
        // The look is set after one frame has run, so start-up work on that frame cannot undo it.
        // The further second without input lets the player settle before timing.
        look->setrotation(0);
        for (int i = 0; i < 60; ++i) engine.step(1.0 / 60);
    }
    void box(const Vec3& at, const Vec3& size) {
        Object* o = engine.createObject("Box");
        o->transform().setPosition(at);
        o->addComponent<BoxCollider>()->setSize(size);
    }
};

/// 0: standing still, 1: walking in circles, 2: sprinting in circles.
void BM_PlayerFrame(benchmark::State& state) {
    Course course;
    InputState& s = course.input->state();
    int mode = static_cast<int>(state.range(0));
    // Mode 2 passes both tests, so sprinting also holds Forward; mode 1 holds Forward alone.
    s.setButton("Forward", mode > 0);
    s.setButton("Sprint", mode > 1);
    for (auto _ : state) {
        // Motion is added anew each frame, unlike the buttons set once above. The steady turn
        // bends the forward walk into a circle, which keeps a long run from leaving the floor.
        if (mode > 0) s.addAxisMotion("Mouse X", 0.3f);
        course.engine.step(1.0 / 60);
    }
}
BENCHMARK(BM_PlayerFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
