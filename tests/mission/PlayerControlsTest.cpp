#include <gtest/gtest.h>

#include "platform/events/EventHub.h"
#include "player/InputControl.h"
#include "player/WeaponBehavior.h"
#include "player/SmoothMouseLook.h"
#include "state/PlayerPref.h"
#include "support/GameFixture.h"

namespace velkrin {
namespace {

class PlayerControlsTest : public test::GameFixture {
protected:
    void send(InputEvent::Type type, const char* name, float dx = 0, float dy = 0) {
        InputEvent e;
        e.type = type;
        e.name = name;
        e.dx = dx;
        e.dy = dy;
        engine->service<EventHub>()->push(e);
    }
};

TEST_F(PlayerControlsTest, TheFireButtonSetsTheFlagsForOneFrameAndTheHoldUntilRelease) {
    PlayerPref::IsComeFromMenu = false;  // no briefing
    load("mission");
    skipIntro();
    auto* flags = engine->find("FPS Player")->getComponent<InputControl>();
    ASSERT_NE(flags, nullptr);
    send(InputEvent::Type::KeyDown, "Mouse Left");
    frames(1);
    EXPECT_TRUE(flags->firePress);
    EXPECT_TRUE(flags->fireHold);
    frames(1);
    EXPECT_FALSE(flags->firePress);
    EXPECT_TRUE(flags->fireHold);
    send(InputEvent::Type::KeyUp, "Mouse Left");
    frames(1);
    EXPECT_FALSE(flags->fireHold);
}

TEST_F(PlayerControlsTest, MouseLookTurnsTheRigRoundAndStopsShortOfStraightDown) {
    PlayerPref::IsComeFromMenu = false;
    load("mission");
    skipIntro();
    Object* player = engine->find("FPS Player");
    auto* look = player->getComponentInChildren<SmoothMouseLook>();
    ASSERT_NE(look, nullptr);
    Object* rig = player->find("Camera Rig");
    for (int i = 0; i < 60; ++i) {
        send(InputEvent::Type::MouseMove, "", 40, 60);  // right and down
        frames(1);
    }
    frames(30);  // the view eases after the look
    // The streets are walked, so the view turns all the way round; the pitch stops short of
    // straight down.
    Vec3 view = rig->transform().localEulerAngles();
    EXPECT_GT(look->rotationX, 180.0f);
    EXPECT_NEAR(math::deltaAngle(view.y, look->rotationX), 0, 0.5f);
    EXPECT_NEAR(math::deltaAngle(0, view.x), -look->minimumY, 0.5f);
}

TEST_F(PlayerControlsTest, TheWalkerGoesWhereThePlayerLooksAndStopsAtAWall) {
    PlayerPref::IsComeFromMenu = false;
    load("mission");
    skipIntro();
    Object* player = engine->find("FPS Player");
    Vec3 start = player->transform().position();
    send(InputEvent::Type::KeyDown, "W");
    run(1.0);
    send(InputEvent::Type::KeyUp, "W");
    frames(1);
    Vec3 walked = player->transform().position() - start;
    EXPECT_NEAR(walked.z, 3.8f, 0.4f);  // a second at walking speed, up the street
    EXPECT_NEAR(walked.x, 0, 0.05f);
    // Strafing right for long runs into the houses on that side and stays out of them.
    send(InputEvent::Type::KeyDown, "D");
    run(6.0);
    send(InputEvent::Type::KeyUp, "D");
    frames(1);
    EXPECT_GT(player->transform().position().x, 5.0f);
    EXPECT_LT(player->transform().position().x, 8.0f - 0.3f);  // the house fronts stand at x = 8
}

TEST_F(PlayerControlsTest, PressingFireShootsTheDrawnPrimary) {
    PlayerPref::IsComeFromMenu = false;
    load("mission");
    skipIntro();
    run(1.5);  // the gun is drawn and ready
    Object* player = engine->find("FPS Player");
    WeaponBehavior* gun = nullptr;
    for (auto* w : player->getComponentsInChildren<WeaponBehavior>())
        if (w->object().activeInHierarchy()) gun = w;
    ASSERT_NE(gun, nullptr);
    int before = gun->bulletsLeft;
    send(InputEvent::Type::KeyDown, "Mouse Left");
    frames(3);
    send(InputEvent::Type::KeyUp, "Mouse Left");
    frames(3);
    EXPECT_EQ(gun->bulletsLeft, before - 1);
}

TEST_F(PlayerControlsTest, OneSniperShotKillsAZombieInFront) {
    PlayerPref::IsComeFromMenu = false;
    PlayerPref::TotalEnemy = 50;
    load("mission");
    skipIntro();
    run(1.5);
    Object* player = engine->find("FPS Player");
    Vec3 eye = player->find("Camera Rig")->transform().position();
    Vec3 ahead = player->transform().forward();
    // Standing a little low, so that a level shot meets its chest.
    Object* z = engine->instantiate("Zombie_Shambler", eye + ahead * 6.0f - Vec3(0, 1.2f, 0),
                                    math::fromEuler({0, 180, 0}));
    ASSERT_NE(z, nullptr);
    frames(2);
    // Even at upgrade level 0 (90 %, 135) the rifle drops a zombie's 100 with one hit.
    send(InputEvent::Type::KeyDown, "Mouse Left");
    frames(3);
    send(InputEvent::Type::KeyUp, "Mouse Left");
    run(1.6);
    EXPECT_EQ(PlayerPref::KillEnemy, 1);
}

}  // namespace
}  // namespace velkrin
