#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioService.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "player/CameraControl.h"
#include "player/FPSPlayer.h"
#include "player/InputControl.h"
#include "player/Ironsights.h"
#include "player/PlayerWeapons.h"
#include "player/WeaponBehavior.h"
#include "state/PlayerPref.h"

namespace velkrin::test {

/// A player without a mission: "FPS Player" with its state, input flags and aim, "Main
/// Camera" (at eye height, looking along +Z) with the camera control, and the weapon holder
/// with an inventory of `kWeapons` plain weapons: 0 empty hands, 1 the backup weapon (held),
/// 2.. shop guns (none held), the last one the grenade. Frames run at 30 per second.
class PlayerRigTest : public ::testing::Test {
protected:
    static constexpr int kWeapons = 8;
    static constexpr int kGrenade = kWeapons - 1;

    PlayerRigTest() {
        PlayerPref::resetToInitial();
        PlayerPref::is_apply_chang = false;  // no mission controller
        engine.addService<PhysicsWorld>();
        engine.addService<AudioService>(AudioService::Output::Silent);
        playerObj = engine.createObject("FPS Player");
        player = playerObj->addComponent<FPSPlayer>();
        input = playerObj->addComponent<InputControl>();
        input->setEnabled(false);  // the tests set its flags themselves
        sights = playerObj->addComponent<Ironsights>();
        camera = engine.createObject("Main Camera", playerObj);
        camera->transform().setLocalPosition({0, 1.6f, 0});
        control = camera->addComponent<CameraControl>();
        control->playerObj = playerObj;
        Object* holder = engine.createObject("Weapons", camera);
        control->weaponObj = holder;
        inventory = holder->addComponent<PlayerWeapons>();
        inventory->playerObj = playerObj;
        inventory->mainCamTransform = camera;
        for (int i = 0; i < kWeapons; ++i) {
            Object* o = engine.createObject("Weapon" + std::to_string(i), holder);
            auto* w = o->addComponent<WeaponBehavior>();
            w->FPSPlayerComponent = player;
            w->PlayerWeaponsComponent = inventory;
            w->InputComponent = input;
            w->IronsightsComponent = sights;
            w->doReload = false;
            w->bulletsLeft = 10;
            w->ammo = 20;
            w->maxAmmo = 100;
            w->haveWeapon = i <= 1;
            w->droppable = w->addsToTotalWeaps = i >= 2 && i != kGrenade;
            o->setActive(false);
            inventory->weaponOrder.emplace_back(o);
            weapons.push_back(w);
        }
        weapons[kGrenade]->cycleSelect = false;
        weapons[kGrenade]->haveWeapon = true;
        inventory->grenadeOrder.emplace_back(&weapons[kGrenade]->object());
    }
    ~PlayerRigTest() override { PlayerPref::resetToInitial(); }

    void frames(int count, double dt = 1.0 / 30) {
        for (int i = 0; i < count; ++i) engine.step(dt);
    }
    void seconds(double s, double dt = 1.0 / 30) { frames(static_cast<int>(s / dt + 0.5), dt); }
    /// Past the first seconds of the level, when the inputs count.
    void settle() { seconds(2.5); }
    /// One frame with an input flag set, the way a press lasts one frame.
    void press(bool InputControl::*flag) {
        input->*flag = true;
        frames(1);
        input->*flag = false;
    }
    Object* box(const Vec3& at, const Vec3& size, int layer = 0) {
        Object* o = engine.createObject("Box");
        o->setLayer(layer);
        o->transform().setPosition(at);
        o->addComponent<BoxCollider>()->setSize(size);
        return o;
    }

    Engine engine;
    Object* playerObj = nullptr;
    FPSPlayer* player = nullptr;
    InputControl* input = nullptr;
    Ironsights* sights = nullptr;
    Object* camera = nullptr;
    CameraControl* control = nullptr;
    PlayerWeapons* inventory = nullptr;
    std::vector<WeaponBehavior*> weapons;
};

}  // namespace velkrin::test
