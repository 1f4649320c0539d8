/*
 * Checks how a weapon moves rounds from its reserve into the gun, and what starts, delays, stops
 * or completes that. The tests set the round counts directly, press reload for a frame and then
 * look just before and just after the moment when something should happen. Sprinting and upgrade
 * levels are covered as well, because they too change what the weapon may do or deal. The last
 * test loads the mission scene, since the scope is closed through its manager object.
 */
#include "WeaponFixture.h"
#include "mission/GP_manager.h"
#include "support/GameFixture.h"

namespace velkrin::test {
namespace {

class ReloadTest : public WeaponTest {
protected:
    void magazine(int perClip, int left, int reserve) {
        // Making the two equal gives a reload of the whole magazine in one go; the shell tests
        // below set bulletsToReload to 1 instead.
        weapon->bulletsPerClip = weapon->bulletsToReload = perClip;
        weapon->bulletsLeft = left;
        weapon->ammo = reserve;
        weapon->reloadTime = 1;
    }
    // The press lasts one frame, so a reload that may start has started by the time this returns.
    void pressReload() {
        input->reloadPress = true;
        frames(1);
        input->reloadPress = false;
    }
};

TEST_F(ReloadTest, AMagazineReloadLoadsWhatTheReserveHas) {
    struct Case {
        int left, reserve, endLeft, endReserve;
    };
    // Ten rounds in a magazine of 30 leave room for 20. A reserve of 15 is used up and gives 25; a
    // reserve of 100 fills the gun and keeps 80.
    for (Case c : {Case{10, 15, 25, 0}, Case{10, 100, 30, 80}}) {
        SCOPED_TRACE(testing::Message() << c.left << " left, " << c.reserve << " in reserve");
        magazine(30, c.left, c.reserve);
        settle();
        pressReload();
        EXPECT_TRUE(sights->reloading);
        seconds(0.9);
        EXPECT_EQ(weapon->bulletsLeft, c.left) << "nothing loads before the reload time";
        seconds(0.2);
        EXPECT_FALSE(sights->reloading);
        EXPECT_EQ(weapon->bulletsLeft, c.endLeft);
        EXPECT_EQ(weapon->ammo, c.endReserve);
        EXPECT_EQ(PlayerPref::BulletLeft, c.endLeft);
    }
}

TEST_F(ReloadTest, AnEmptyMagazineReloadsByItselfButNotWithoutReserve) {
    magazine(30, 0, 0);
    settle();
    // With no reserve, neither the empty magazine nor this press starts a reload. Once the reserve
    // is 40, one frame without a press is enough, and 30 of the 40 go in.
    pressReload();
    seconds(1.5);
    EXPECT_FALSE(sights->reloading);
    EXPECT_EQ(weapon->bulletsLeft, 0);
    weapon->ammo = 40;
    frames(1);
    EXPECT_TRUE(sights->reloading);
    seconds(1.1);
    EXPECT_EQ(weapon->bulletsLeft, 30);
    EXPECT_EQ(weapon->ammo, 10);
}

TEST_F(ReloadTest, AReloadPressedWithinTheFireIntervalIsKeptUntilTheGunAllowsIt) {
    for (int reserve : {100, 0}) {
        magazine(30, 15, reserve);
        weapon->fireRate = 0.3f;
        settle();
        input->fireHold = true;
        frames(1);
        input->fireHold = false;
        frames(1);
        ASSERT_EQ(weapon->bulletsLeft, 14) << "the shot left";
        pressReload();
        EXPECT_FALSE(sights->reloading) << "still within the fire interval";
        // This passes the end of the 0.3 s fire interval, so the kept press takes effect with no
        // new input. With an empty reserve it must come to nothing, and the gun stays at 14.
        seconds(0.35);
        EXPECT_EQ(sights->reloading, reserve > 0) << "reserve " << reserve;
        seconds(1.2);
        EXPECT_EQ(weapon->bulletsLeft, reserve > 0 ? 30 : 14) << "reserve " << reserve;
    }
}

TEST_F(ReloadTest, ShellsGoInOneByOneUntilTheLastOneEndsTheReload) {
    weapon->bulletsPerClip = 6;
    weapon->bulletsToReload = 1;
    weapon->bulletsLeft = 2;
    weapon->ammo = 10;
    weapon->reloadTime = 0.5f;
    settle();
    pressReload();
    EXPECT_EQ(weapon->bulletsLeft, 3) << "the first shell goes in at once";
    // The press already loaded the third shell, so three more steps of 0.5 s fill the gun to 6.
    // The four shells bring the reserve from 10 to 6.
    for (int shell = 4; shell <= 6; ++shell) {
        EXPECT_TRUE(sights->reloading);
        seconds(0.5);
        EXPECT_EQ(weapon->bulletsLeft, shell);
    }
    EXPECT_EQ(weapon->ammo, 6);
    EXPECT_FALSE(sights->reloading) << "the fourth shell is the last";
    EXPECT_NEAR(weapon->reloadLastStartTime, now(), 0.04);
    // More time than three further shell steps, to show that nothing is loaded past the full
    // count.
    seconds(1.5);
    EXPECT_EQ(weapon->bulletsLeft, 6);
    EXPECT_FALSE(sights->reloading);
}

TEST_F(ReloadTest, HoldingFireAfterTwoShellsStopsTheReloadAndFires) {
    weapon->bulletsPerClip = 6;
    weapon->bulletsToReload = 1;
    weapon->bulletsLeft = 1;
    weapon->ammo = 10;
    weapon->reloadTime = 0.5f;
    weapon->fireRate = 0.3f;
    settle();
    pressReload();
    // The press loads one shell and this step a second, taking the gun from 1 to 3 and the reserve
    // from 10 to 8. Fire held from here lets the current step finish, then one shot leaves 2.
    seconds(0.5);
    ASSERT_EQ(weapon->bulletsLeft, 3);
    input->fireHold = true;
    frames(1);
    EXPECT_TRUE(sights->reloading) << "the shell step has not ended yet";
    seconds(0.5);
    EXPECT_FALSE(sights->reloading);
    EXPECT_EQ(weapon->bulletsLeft, 2) << "the reload stopped and the gun fired";
    EXPECT_EQ(weapon->ammo, 8);
}

TEST_F(ReloadTest, SprintingCancelsAMagazineReloadWhichCompletesOnlyPastHalfway) {
    struct Case {
        double before;
        int endLeft;
    };
    // The reload takes 1 s, so 0.6 is past halfway and still fills the gun, while 0.3 leaves the 5
    // rounds it had. In both cases the reloading flag drops at once.
    for (Case c : {Case{0.6, 30}, Case{0.3, 5}}) {
        magazine(30, 5, 100);
        settle();
        pressReload();
        seconds(c.before);
        walker->sprintActive = walker->moving = true;
        frames(1);
        EXPECT_FALSE(sights->reloading);
        walker->sprintActive = walker->moving = false;
        // Waits longer than a full reload, so a cancelled one that quietly went on would show in
        // the count.
        seconds(1.5);
        EXPECT_EQ(weapon->bulletsLeft, c.endLeft) << c.before;
    }
}

TEST_F(ReloadTest, SprintingKeepsTheGunFromFiringUntilItHasRecovered) {
    settle();
    walker->sprintActive = walker->moving = true;
    walker->inputY = 1;  // sprinting forward
    frames(1);
    EXPECT_FALSE(weapon->canShoot);
    walker->sprintActive = walker->moving = false;
    walker->inputY = 0;
    // Fire is held through the whole recovery: no round may leave in the first 0.3 s, and one must
    // have left by 0.5 s without a new press.
    input->fireHold = true;
    int before = weapon->bulletsLeft;
    seconds(0.3);
    EXPECT_EQ(weapon->bulletsLeft, before) << "recovering from the sprint";
    seconds(0.2);
    EXPECT_LT(weapon->bulletsLeft, before);
}

TEST_F(ReloadTest, UpgradeLevelsScaleDamageForceAndRangeOnce) {
    struct Case {
        bool grenade;
        int level;  // -1: never bought
        int damage, force;
        float range;
        int endDamage, endForce;
        float endRange;
    };
    // The factors for a gun are 0.9 when never bought and 1, 1.1 and 1.2 for levels 1 to 3, as in
    // 150 x 1.1 = 165. A grenade keeps its values when never bought and gets 1.2 at level 2.
    for (Case c :
         {Case{false, -1, 10, 200, 100, 9, 180, 90}, Case{false, 1, 10, 200, 100, 10, 200, 100},
          Case{false, 3, 10, 200, 100, 12, 240, 120}, Case{false, 2, 10, 200, 150, 11, 220, 165},
          Case{true, -1, 250, 0, 10, 250, 0, 10}, Case{true, 2, 250, 0, 10, 300, 0, 12}}) {
        Object* o = engine.createObject("Upgraded");
        auto* w = o->addComponent<WeaponBehavior>();
        w->weaponNumber = 4;
        w->IsGarnade = c.grenade;
        w->damage = c.damage;
        w->force = c.force;
        w->range = c.range;
        const std::string key = c.grenade ? keys::kUpgradeGrenade : keys::upgrade(2);
        // The cases share one engine and its preferences, so a level stored by an earlier case has
        // to go before "never bought" can be tested.
        engine.prefs().deleteKey(key);
        if (c.level >= 0) engine.prefs().setInt(key, c.level);
        // The second frame would reveal scaling applied twice: a damage of 10 would drop below 9.
        frames(2);
        EXPECT_EQ(w->damage, c.endDamage) << c.level;
        EXPECT_EQ(w->force, c.endForce) << c.level;
        EXPECT_FLOAT_EQ(w->range, c.endRange) << c.level;
        engine.destroy(o);
    }
}

/// The mission scene's controller closes the scope when the "Sniper" reloads.
class SniperReloadTest : public GameFixture {};

TEST_F(SniperReloadTest, ReloadingTheSniperClosesTheScope) {
    load("mission");
    auto* gp = engine->find("GP_Manager")->getComponent<GP_manager>();
    // The M4 is the control: its reload also ends the player's zoom, but PlayerPref::IsZoom must
    // stay set, so only the name "Sniper" clears it.
    for (const char* name : {"M4", "Sniper"}) {
        Object* o = engine->createObject(name);
        auto* w = o->addComponent<WeaponBehavior>();
        auto* aimer = o->addComponent<FPSPlayer>();
        w->FPSPlayerComponent = aimer;
        w->Ob_GPmanaer = gp;
        w->bulletsPerClip = w->bulletsToReload = 5;
        w->bulletsLeft = 1;
        w->ammo = 10;
        run(2.5);
        PlayerPref::CurrentWeaponName = name;
        PlayerPref::IsZoom = aimer->zoomed = true;
        EXPECT_TRUE(w->CheckForReload());
        EXPECT_FALSE(aimer->zoomed);
        EXPECT_EQ(PlayerPref::IsZoom, std::string(name) != "Sniper") << name;
    }
}

}  // namespace
}  // namespace velkrin::test
