/*
 * Builds a small running world for movement tests, with an engine, its services, a wide floor and
 * a fully wired player, and leaves the test to drive it. Helpers such as hold, stick and turn just
 * write to the input state; nothing reacts until the engine is stepped, after which tests read the
 * components through the fixture's pointers. Input and object placement must therefore come before
 * the step that should see them. One frame has already run when a test begins, so game time
 * doesn't start at zero.
 */
#pragma once
#include <gtest/gtest.h>

#include "content/mission/MovementRig.h"
#include "content/prefabs/weapons/WeaponRig.h"
#include "platform/audio/AudioService.h"
#include "platform/core/Engine.h"
#include "platform/events/EventHub.h"
#include "platform/input/InputService.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "player/CameraControl.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/Footsteps.h"
#include "player/InputControl.h"
#include "player/Ironsights.h"
#include "player/PlayerWeapons.h"
#include "player/SmoothMouseLook.h"
#include "player/WeaponBehavior.h"
#include "state/PlayerPref.h"

namespace velkrin::test {

/// A player standing on a wide floor at the origin, facing +Z, built as the mission builds it
/// (body, look, aim, bob, footsteps, camera), with the physics world and the input service.
/// The look has its heading. Input goes in through the named buttons and axes.
class MovementTest : public ::testing::Test {
protected:
    // Preferences are global, so they are reset before anything can read them. The services are
    // added before the first object is created, and the floor is there before the player, whose
    // setup already runs a frame and would otherwise begin with a fall.
    MovementTest() {
        PlayerPref::resetToInitial();
        engine.addService<EventHub>();
        input = &engine.addService<InputService>();
        physics = &engine.addService<PhysicsWorld>();
        engine.addService<AudioService>(AudioService::Output::Silent);
        // The floor is 1 m thick and centred at -0.5, which puts its top at y = 0, so heights of
        // the feet can be read as heights above ground.
        floor = box({0, -0.5f, 0}, {200, 1, 200});
        buildPlayer({0, 0, 0});
    }
    // Resetting again keeps a test's sound, zoom or sensitivity settings from reaching tests that
    // don't use this fixture.
    ~MovementTest() override { PlayerPref::resetToInitial(); }

    // The objects form a chain of player, rig, bob, camera and weapon holder, so a turn of the rig
    // carries the view and the weapons with it. The components named in the parts must exist
    // before addPlayerMovement is called. The body and footsteps are looked up after that call,
    // and the heading is given last, once a frame has run.
    void buildPlayer(const Vec3& at) {
        player = engine.createObject("FPS Player");
        player->setLayer(8);
        player->transform().setPosition(at);
        fps = player->addComponent<FPSPlayer>();
        walker = player->addComponent<FPSRigidBodyWalker>();
        flags = player->addComponent<InputControl>();
        sights = player->addComponent<Ironsights>();
        player->addComponent<CapsuleCollider>();
        rig = engine.createObject("Camera Rig", player);
        Object* bob = engine.createObject("CameraBob", rig);
        camera = engine.createObject("Main Camera", bob);
        camera->addComponent<Camera>();
        look = camera->addComponent<SmoothMouseLook>();
        control = camera->addComponent<CameraControl>();
        control->playerObj = player;
        Object* holder = engine.createObject("Weapons", camera);
        weapons = holder->addComponent<PlayerWeapons>();
        control->weaponObj = holder;
        content::WeaponRig parts;
        parts.camera = camera;
        parts.holder = holder;
        parts.inventory = weapons;
        parts.input = flags;
        content::addPlayerMovement(*player, parts);
        body = player->getComponent<Rigidbody>();
        steps = player->getComponent<Footsteps>();
        frames(1);
        look->setrotation(0);
    }

    // The position is the centre and the size is the full extent: a box at z = 8 with depth 12
    // spans z 2 to 14. The returned pointer is for use by the test and isn't to be deleted.
    Object* box(const Vec3& at, const Vec3& size, const char* tag = "Untagged") {
        Object* o = engine.createObject("Box");
        o->setTag(tag);
        o->transform().setPosition(at);
        o->addComponent<BoxCollider>()->setSize(size);
        return o;
    }
    Object* trigger(const Vec3& at, const Vec3& size) {
        Object* o = box(at, size);
        o->getComponent<BoxCollider>()->setTrigger(true);
        return o;
    }

    // The button keeps this state over any number of frames until it is set again, and no frame is
    // run here.
    void hold(const char* button, bool held = true) {
        input->state().setButton(button, held, InputSource::Direct);
    }
    // The button is down for exactly one frame. Its release is seen at the next step, so a second
    // tap right away, with no frame between, would look like a continued hold.
    void tap(const char* button) {
        hold(button);
        frames(1);
        hold(button, false);
    }
    void stick(const char* axis, float value) {
        input->state().setAxis(axis, value, InputSource::Direct);
    }
    /// Turns the look by about `degrees` of yaw over the next frame.
    void turn(float degrees) {
        // The sensitivity is read now, so a preference that changes it in the coming frame would
        // alter the angle turned.
        input->state().addAxisMotion("Mouse X", degrees / look->sensitivityAmt);
    }
    // A fixed step makes runs repeatable and independent of the machine's speed.
    void frames(int count, double dt = 1.0 / 60) {
        for (int i = 0; i < count; ++i) engine.step(dt);
    }
    // Adding 0.5 before the cast rounds to the nearest frame, so a product a hair below a whole
    // number doesn't lose one: 1.5 s is 90 frames and 0.1 s is 6.
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
    /// Past the first half second of the level, standing on the floor.
    void settle() { seconds(1.0); }
    Vec3 feet() const { return player->transform().position(); }
    float now() const { return static_cast<float>(engine.time().time); }
    // The vertical part is left out, so falling or jumping doesn't count as walking speed.
    float horizontalSpeed() const {
        Vec3 v = body->velocity();
        return glm::length(Vec2(v.x, v.z));
    }

    // The pointers below refer to things living in this engine and are valid just as long as it
    // is.
    Engine engine;
    InputService* input = nullptr;
    PhysicsWorld* physics = nullptr;
    Object* floor = nullptr;
    Object* player = nullptr;
    Object* rig = nullptr;
    Object* camera = nullptr;
    FPSPlayer* fps = nullptr;
    FPSRigidBodyWalker* walker = nullptr;
    InputControl* flags = nullptr;
    Ironsights* sights = nullptr;
    SmoothMouseLook* look = nullptr;
    CameraControl* control = nullptr;
    PlayerWeapons* weapons = nullptr;
    Rigidbody* body = nullptr;
    Footsteps* steps = nullptr;
};

}  // namespace velkrin::test
