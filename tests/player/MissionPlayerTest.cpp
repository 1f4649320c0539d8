/*
 * Plays the mission scene through pushed key events, HUD button presses and direct component
 * calls, then checks the inventory, the saved preferences and the HUD. SetUp loads the scene and
 * finds the weapon inventory, which the tests read to see what is in hand. The grenade count lives
 * both in the save and in a static PlayerPref field, so tests that change it mid-mission set both.
 * Actions such as throws and gun switches take time, so the tests advance the simulation with run
 * and frames before they check a result.
 */
#include <string>

#include "enemies/AI_For_Zombie.h"
#include "mission/ExtraItemADs.h"
#include "mission/GP_manager.h"
#include "platform/core/Engine.h"
#include "platform/events/EventHub.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Text.h"
#include "player/FPSPlayer.h"
#include "player/PlayerWeapons.h"
#include "player/WeaponBehavior.h"
#include "scenery/GrenadeObject.h"
#include "state/PlayerPref.h"
#include "state/PrefKeys.h"
#include "support/GameFixture.h"

namespace velkrin {
namespace {

/// The player in the mission scene, driven by its keys.
class MissionPlayerTest : public test::GameFixture {
protected:
    void SetUp() override {
        PlayerPref::IsComeFromMenu = false;
        PlayerPref::TotalEnemy = 50;
        // Written before the scene loads, so the mission starts with three grenades in the save;
        // the first test expects 2 after one throw.
        engine->prefs().setInt(keys::kTotalGarnade, 3);
        load("mission");
        skipIntro();
        run(2.5);  // the inputs count after the level's first two seconds
        inventory = engine->findObjectOfType<PlayerWeapons>();
        // A fatal failure here makes GoogleTest skip the test body, so the tests use the inventory
        // without checking it again.
        ASSERT_NE(inventory, nullptr);
    }
    // Holds the key down for two frames, then releases it and runs one more so the release is
    // handled before the caller goes on. A longer hold needs its own pair of events, as in the
    // scope test.
    void tap(const char* key) {
        InputEvent e;
        e.type = InputEvent::Type::KeyDown;
        e.name = key;
        engine->service<EventHub>()->push(e);
        frames(2);
        e.type = InputEvent::Type::KeyUp;
        engine->service<EventHub>()->push(e);
        frames(1);
    }
    Transform& eye() const { return engine->find("Main Camera")->transform(); }
    /// A point `ahead` metres along the view, on the ground.
    Vec3 onGroundAhead(float ahead) const {
        // Dropping the vertical part before normalising keeps the distance at `ahead` metres along
        // the ground when the camera is tilted. The view must not point straight up or down, since
        // that would leave a zero vector to normalise.
        Vec3 forward = eye().forward();
        forward.y = 0;
        Vec3 p = eye().position() + glm::normalize(forward) * ahead;
        p.y = engine->find("FPS Player")->transform().position().y;
        return p;
    }

    PlayerWeapons* inventory = nullptr;
};

TEST_F(MissionPlayerTest, ThePrimaryIsDrawnAGrenadeKillsAZombieAndAmmunitionIsTaken) {
    // The saved choice counts from zero, while two inventory slots come before the shop guns:
    // choice 0 is weapon 2.
    const int primary = PlayerPref::primarygun + 2;
    EXPECT_EQ(inventory->currentWeapon, primary);
    EXPECT_EQ(PlayerPref::CurrentGunIndex, primary);

    Object* zombie = engine->instantiate("Zombie_Shambler", onGroundAhead(3.5f));
    ASSERT_NE(zombie, nullptr);
    int killsBefore = PlayerPref::KillEnemy;
    tap("G");
    // The checks follow the throw in stages: after about 0.3 s the grenade is in hand and already
    // spent, by 2 s the gun is back, and the kill is read at about 5 s, once the grenade has had
    // time to go off.
    run(0.3);
    EXPECT_EQ(inventory->currentWeapon, inventory->grenadeWeapon) << "the grenade in hand";
    EXPECT_EQ(engine->prefs().getInt(keys::kTotalGarnade), 2) << "one grenade spent";
    run(1.7);
    EXPECT_EQ(inventory->currentWeapon, primary) << "the gun comes back after the throw";
    run(3);
    EXPECT_EQ(PlayerPref::KillEnemy, killsBefore + 1);
    EXPECT_TRUE(zombie->getComponentInChildren<AI_For_Zombie>(true)->Is_zombie_kill);

    WeaponBehavior* gun = inventory->CurrentWeaponBehaviorComponent.get();
    int reserve = gun->ammo;
    // Makes room for the pickup: reserve - 40 + 30 gives the expected reserve - 10.
    gun->ammo = reserve - 40;
    // A Ref tests false once its object is destroyed, which a raw pointer would not show. The
    // pickup hangs 1.4 m along the view, a little low, so looking ahead takes it without a key.
    Ref<Object> ammo = engine->instantiate(
        "AmmoPickup", eye().position() + eye().forward() * 1.4f - Vec3(0, 0.15f, 0));
    ASSERT_NE(ammo, nullptr);
    frames(3);
    EXPECT_EQ(gun->ammo, reserve - 10) << "30 rounds for the gun in hand";
    EXPECT_FALSE(ammo) << "used up";
}

TEST_F(MissionPlayerTest, TheHudsGunButtonCyclesThroughTheGunsInHand) {
    const int primary = inventory->currentWeapon;
    const std::string primaryName = PlayerPref::CurrentWeaponName;
    press("GameCanvas/Menu/Gun/SwitchGun");
    run(1.5);
    EXPECT_NE(inventory->currentWeapon, primary);
    EXPECT_NE(PlayerPref::CurrentWeaponName, primaryName);
    int presses = 1;
    // The first press is already counted, so at most five are made; a cycle that never returns
    // ends the loop and fails the check below.
    while (inventory->currentWeapon != primary && presses < 5) {
        press("GameCanvas/Menu/Gun/SwitchGun");
        run(1.5);
        ++presses;
    }
    EXPECT_EQ(inventory->currentWeapon, primary) << "the cycle comes back round";
}

// Ten bought grenades are ten throws, each one spent from the save as it goes and shown on
// the HUD; a grenade earned during the mission can be thrown too.
TEST_F(MissionPlayerTest, EveryGrenadeOwnedCanBeThrownAndEachThrowSpendsOne) {
    // The mission is already running with three grenades, so the saved and the running count are
    // both replaced.
    engine->prefs().setInt(keys::kTotalGarnade, 10);
    PlayerPref::TotalGrenade = 10;
    auto* gp = engine->find("GP_Manager")->getComponent<GP_manager>();
    const int primary = inventory->currentWeapon;
    float lastLaunch = -1;
    int launches = 0;
    // Runs the game a frame at a time and counts a grenade when its start time is later than the
    // last one counted, so one seen over many frames counts once. Starting from -1 lets a launch
    // at time 0 count too.
    auto countLaunches = [&](double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            auto* live = engine->findObjectOfType<GrenadeObject>();
            if (live && live->startTime > lastLaunch) {
                lastLaunch = live->startTime;
                ++launches;
            }
            run(1.0 / 60);
        }
    };
    for (int throwNo = 1; throwNo <= 6; ++throwNo) {
        tap("G");
        EXPECT_TRUE(inventory->offhandThrowActive) << "throw " << throwNo;
        // Four seconds cover the launch and the gun's return, so the next tap finds the player
        // ready. After throw 6 the save and the HUD both read 4.
        countLaunches(4);
        EXPECT_EQ(launches, throwNo);
        EXPECT_EQ(inventory->currentWeapon, primary);
        EXPECT_EQ(engine->prefs().getInt(keys::kTotalGarnade), 10 - throwNo);
        EXPECT_EQ(gp->GPMain.TxtGarnade->text, std::to_string(10 - throwNo));
    }
    PlayerPref::TotalGrenade = 0;
    engine->prefs().setInt(keys::kTotalGarnade, 0);
    run(0.1);
    tap("G");
    EXPECT_FALSE(inventory->offhandThrowActive) << "none left";
    PlayerPref::TotalGrenade = 1;  // as a video reward gives one
    engine->prefs().setInt(keys::kTotalGarnade, 1);
    tap("G");
    countLaunches(4);
    // Six launches from the loop plus this one; the refused tap added none.
    EXPECT_EQ(launches, 7);
    EXPECT_EQ(engine->prefs().getInt(keys::kTotalGarnade), 0);
}

TEST_F(MissionPlayerTest, WithoutGrenadesTheThrowInputDoesNothing) {
    engine->prefs().setInt(keys::kTotalGarnade, 0);
    PlayerPref::TotalGrenade = 0;
    const int primary = inventory->currentWeapon;
    tap("G");
    // An accepted throw has the grenade in hand after 0.3 s, so by now it would show as a changed
    // weapon.
    run(0.5);
    EXPECT_EQ(inventory->currentWeapon, primary);
    EXPECT_FALSE(inventory->offhandThrowActive);
}

TEST_F(MissionPlayerTest, DeathHandsOverToTheGameOverOnceASecondLater) {
    Object* player = engine->find("FPS Player");
    auto* fps = player->getComponent<FPSPlayer>();
    // With 100 health the second hit kills and the third lands on a dead player, which must not
    // pay the reward again.
    fps->ApplyDamage(60);
    fps->ApplyDamage(60);
    fps->ApplyDamage(60);
    run(0.8);
    EXPECT_FALSE(shown("GameCanvas/GameOver")) << "not yet";
    run(0.4);
    EXPECT_TRUE(shown("GameCanvas/GameOver"));
    EXPECT_EQ(engine->prefs().getInt(keys::kTotalDoller), 12) << "the reward is paid once";
}

TEST_F(MissionPlayerTest, TheSniperScopeOpensWithTheZoomAndClosesWhenAHoldEnds) {
    // The scope belongs to this gun, so the test stops here if the mission starts with another.
    ASSERT_EQ(PlayerPref::CurrentWeaponName, "Sniper");
    InputEvent e;
    e.type = InputEvent::Type::KeyDown;
    e.name = "Mouse Right";
    // No release is pushed during the next second, which makes this a hold; tap releases after two
    // frames, and that short press leaves the scope open.
    engine->service<EventHub>()->push(e);
    run(1);
    EXPECT_TRUE(PlayerPref::IsZoom);
    e.type = InputEvent::Type::KeyUp;
    engine->service<EventHub>()->push(e);
    run(0.5);
    EXPECT_FALSE(PlayerPref::IsZoom) << "a long hold ends with the scope closed";
    tap("Mouse Right");
    run(0.5);
    EXPECT_TRUE(PlayerPref::IsZoom) << "a tap keeps it open";
}

TEST_F(MissionPlayerTest, BoughtRoundsGoToTheGunInHandAndAFullReserveCostsNothing) {
    auto* extras = engine->find("GP_Manager")->getComponent<ExtraItemADs>();
    WeaponBehavior* gun = inventory->CurrentWeaponBehaviorComponent.get();
    engine->prefs().setInt(keys::kTotalDoller, 150);
    // One purchase costs 100 and adds 6 rounds: the reserve goes from 10 short to 4 short, and 150
    // cash to 50.
    gun->ammo = gun->maxAmmo - 10;
    extras->useButon_Bullet();
    EXPECT_EQ(gun->ammo, gun->maxAmmo - 4);
    EXPECT_EQ(engine->prefs().getInt(keys::kTotalDoller), 50);
    engine->prefs().setInt(keys::kTotalDoller, 150);
    // Only 4 of the 6 rounds fit now, so the reserve is filled and the cash is expected to stay at
    // 150.
    extras->useButon_Bullet();
    EXPECT_EQ(gun->ammo, gun->maxAmmo) << "what does not fit fills the reserve";
    EXPECT_EQ(engine->prefs().getInt(keys::kTotalDoller), 150);
}

}  // namespace
}  // namespace velkrin
