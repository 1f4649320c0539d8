/*
 * Gives the weapon tests a complete small world: an engine, the player's components and one gun
 * wired to them. The constructor builds everything without running a frame, so a test can still
 * change values before settle() lets time pass. After that, a test sets input or walker flags
 * directly and moves the clock with frames() or seconds(). Shots at layer 13 go through the hit
 * targets into a DamageLog, where a test can read the count and the sum.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PreferenceStore.h"
#include "player/CameraControl.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/InputControl.h"
#include "player/Ironsights.h"
#include "player/PlayerWeapons.h"
#include "player/SmoothMouseLook.h"
#include "player/WeaponBehavior.h"
#include "player/WeaponEffects.h"
#include "player/WeaponHitTargets.h"
#include "state/PlayerPref.h"
#include "state/PrefKeys.h"

namespace velkrin::test {

/// Something on layer 13 (or any) that counts the damage a weapon dispatches to it.
struct DamageLog : Behaviour {
    int hits = 0;
    float total = 0;
    void take(float damage) {
        ++hits;
        total += damage;
    }
};

/// An engine with physics and a silent audio clock, the player rig the weapons read (walker,
/// input, aim, look, camera and weapon holder) and one weapon in hand, looking along +Z from
/// (0, 1.6, 0). Frames run at 30 per second.
class WeaponTest : public ::testing::Test {
protected:
    WeaponTest() {
        // PlayerPref is state shared by the whole process, so it is reset here and again in the
        // destructor; otherwise one test's weapon or zoom state would reach the next.
        PlayerPref::resetToInitial();
        physics = &engine.addService<PhysicsWorld>();
        audio = &engine.addService<AudioService>(AudioService::Output::Silent);
        Object* playerObj = engine.createObject("FPS Player");
        player = playerObj->addComponent<FPSPlayer>();
        walker = playerObj->addComponent<FPSRigidBodyWalker>();
        input = playerObj->addComponent<InputControl>();
        input->setEnabled(false);  // the tests set its flags themselves
        sights = playerObj->addComponent<Ironsights>();
        camera = engine.createObject("Main Camera");
        camera->transform().setPosition({0, 1.6f, 0});
        look = camera->addComponent<SmoothMouseLook>();
        control = camera->addComponent<CameraControl>();
        Object* holder = engine.createObject("Weapons", camera);
        inventory = holder->addComponent<PlayerWeapons>();
        // Walks over the addresses of the three members, so each receives a source of its own on
        // the weapon holder.
        for (auto** s : {&fireSource, &otherSource, &fireSource2}) {
            *s = holder->addComponent<AudioSource>();
            (*s)->playOnAwake = false;
        }
        targets = std::make_shared<WeaponHitTargets>();
        // Only layer 13 is registered, so a box() on its default layer 0 logs nothing. Returning
        // true reports the hit as one that counts.
        targets->addTest(13, {WeaponHitTargets::component<DamageLog>(
                                 "log", [](DamageLog& d, const WeaponHit& hit) {
                                     d.take(hit.damage);
                                     return true;
                                 })});
        weaponObj = engine.createObject("Gun", holder);
        weapon = weaponObj->addComponent<WeaponBehavior>();
        wire(*weapon);
        weapon->weaponNumber = 2;
        // Weapon number 2 reads upgrade slot 0, two below its own number. Without a stored level
        // the damage, force and range would be scaled down to 0.9.
        engine.prefs().setInt(keys::upgrade(0), 1);  // the shop's base level: values as set
        // 500 rounds keep a long burst from running into a reload. Equal clip and reload sizes
        // also make it a whole-magazine reload.
        weapon->bulletsPerClip = weapon->bulletsLeft = weapon->bulletsToReload = 500;
        weapon->ammo = 500;
        weapon->shotSpread = 0;
        // 480 zero samples at 48000 per second make a silent shot of 0.01 seconds.
        weapon->fireSnd = std::make_shared<AudioClip>("shot", 1, 48000, std::vector<float>(480));
    }
    ~WeaponTest() override { PlayerPref::resetToInitial(); }

    // Also makes w the current weapon, so wiring a second one takes that place from the first. All
    // wired weapons share the same three audio sources, and firefx and autoFireAsource1 are one
    // and the same.
    void wire(WeaponBehavior& w) {
        w.cameraObj = camera;
        w.FPSPlayerComponent = player;
        w.FPSWalkerComponent = walker;
        w.InputComponent = input;
        w.IronsightsComponent = sights;
        w.MouseLookComponent = look;
        w.CameraControlComponent = control;
        w.PlayerWeaponsComponent = inventory;
        w.hitTargets = targets;
        w.firefx = w.autoFireAsource1 = fireSource;
        w.otherfx = otherSource;
        w.autoFireAsource2 = fireSource2;
        inventory->CurrentWeaponBehaviorComponent = &w;
    }
    void frames(int count, double dt = 1.0 / 30) {
        for (int i = 0; i < count; ++i) engine.step(dt);
    }
    // Adding 0.5 before the cut rounds to the nearest frame, so 0.9 seconds gives 27 even if the
    // division lands slightly below. Less than half a frame, such as 0.01, runs none.
    void seconds(double s, double dt = 1.0 / 30) { frames(static_cast<int>(s / dt + 0.5), dt); }
    /// Past the first seconds of the level and the weapon's draw and recovery times.
    void settle() { seconds(2.5); }
    Object* box(const Vec3& at, const Vec3& size, int layer = 0, const char* tag = "Untagged") {
        Object* o = engine.createObject("Box");
        o->setLayer(layer);
        o->setTag(tag);
        o->transform().setPosition(at);
        o->addComponent<BoxCollider>()->setSize(size);
        return o;
    }
    // The layer must match the one registered in the constructor, or hits would never reach the
    // log.
    DamageLog* target(const Vec3& at) {
        return box(at, {1, 2, 0.4f}, 13, "Flesh")->addComponent<DamageLog>();
    }
    double now() const { return engine.time().time; }

    // Declared first and therefore destroyed last. The raw pointers below refer to things living
    // in this engine, and the fixture never deletes them.
    Engine engine;
    PhysicsWorld* physics = nullptr;
    AudioService* audio = nullptr;
    FPSPlayer* player = nullptr;
    FPSRigidBodyWalker* walker = nullptr;
    InputControl* input = nullptr;
    Ironsights* sights = nullptr;
    Object* camera = nullptr;
    SmoothMouseLook* look = nullptr;
    CameraControl* control = nullptr;
    PlayerWeapons* inventory = nullptr;
    AudioSource *fireSource = nullptr, *otherSource = nullptr, *fireSource2 = nullptr;
    std::shared_ptr<WeaponHitTargets> targets;
    Object* weaponObj = nullptr;
    WeaponBehavior* weapon = nullptr;
};

}  // namespace velkrin::test
