/*
 * Checks the player's damage, armor, healing, hunger, bullet time, hit marker and zoom on a rig
 * without a mission. The tests set public fields or static PlayerPref flags, call the player
 * directly or let frames run, and read the fields back. Effects that take time need frames() or
 * seconds() in between, and the weapon tests call settle() before selecting a gun. The rig resets
 * PlayerPref before and after every test, so a flag such as IsGameOver does not leak into the next
 * one.
 */
#include "PlayerRig.h"

namespace velkrin::test {
namespace {

using PlayerStateTest = PlayerRigTest;

TEST_F(PlayerStateTest, TheFirstHitAfterPickingUpArmorOnlyStartsItAndRunningArmorStopsAll) {
    frames(1);
    PlayerPref::IsPickArmor = true;
    player->ApplyDamage(10);
    EXPECT_TRUE(PlayerPref::IsStartArmor);
    EXPECT_EQ(player->hitPoints, 100);
    player->ApplyDamage(200);  // the mission timer's blast
    player->ApplyDamage(30, nullptr, true);
    EXPECT_EQ(player->hitPoints, 100);
    EXPECT_FALSE(player->dead());
    // With both flags down the same call costs health again: 100 - 30 = 70.
    PlayerPref::IsPickArmor = PlayerPref::IsStartArmor = false;
    player->ApplyDamage(30);
    EXPECT_EQ(player->hitPoints, 70);
}

TEST_F(PlayerStateTest, BulletTimeCountsGameTimeAndAnotherCallDoesNotRestartIt) {
    settle();
    double start = engine.time().time;
    player->ActivateBulletTime(1);
    seconds(1);  // real time, about half a second of game time
    ASSERT_TRUE(player->bulletTimeActive);
    // This second call comes about half a second in. If it restarted the count, the effect would
    // end near 1.5 s of game time, well outside the 0.15 tolerance below.
    player->ActivateBulletTime(1);
    while (player->bulletTimeActive && engine.time().time - start < 5) frames(1);
    EXPECT_NEAR(engine.time().time - start, 1.0, 0.15) << "one second of game time, once";
}

TEST_F(PlayerStateTest, HealingStopsAtOneHundredWhateverTheLimit) {
    frames(1);
    struct Case {
        float start, heal, expected;
    };
    // 90 + 30 is cut to 100, and a negative amount without the extra argument changes nothing, so
    // 40 stays 40.
    for (Case c : {Case{90, 30, 100}, Case{50, 10, 60}, Case{100, 25, 100}, Case{40, -10, 40}}) {
        player->hitPoints = c.start;
        player->HealPlayer(c.heal);
        EXPECT_EQ(player->hitPoints, c.expected) << c.start << " + " << c.heal;
    }
    player->hitPoints = 50;
    player->HealPlayer(-10, true);
    EXPECT_EQ(player->hitPoints, 40) << "hunger and thirst take health away";
}

TEST_F(PlayerStateTest, TheHealthReadoutTurnsRedAtTwentyFiveAndYellowAtForty) {
    frames(1);
    // The color is set by the hit itself, from the health left after it: 26 - 1 = 25 is already
    // red, and 41 - 1 = 40 is already the middle color.
    player->hitPoints = 26;
    player->ApplyDamage(1);
    EXPECT_EQ(player->healthTextColor, Color::red());
    player->hitPoints = 41;
    player->ApplyDamage(1);
    EXPECT_NE(player->healthTextColor, Color::red());
    EXPECT_NE(player->healthTextColor, Color::white());
    player->HealPlayer(10);
    EXPECT_EQ(player->healthTextColor, Color::white());
}

TEST_F(PlayerStateTest, BigHitsAndLowHealthGetTheBigGrunt) {
    player->painBig = std::make_shared<AudioClip>("big", 1, 48000, std::vector<float>(480));
    player->painLittle = std::make_shared<AudioClip>("little", 1, 48000, std::vector<float>(480));
    struct Case {
        float health, damage;
        const char* grunt;
    };
    // Damage has to exceed 30 for the big grunt, so 30 at 50 health stays little. At 39 health
    // even 1 point gets it.
    for (Case c : {Case{100, 31, "big"}, Case{50, 30, "little"}, Case{39, 1, "big"}}) {
        player->hitPoints = c.health;
        EXPECT_EQ(player->painSoundFor(c.damage)->name(), c.grunt)
            << c.damage << " at " << c.health;
    }
}

TEST_F(PlayerStateTest, ADeadPlayerTakesNoMoreDamageAndNoHealing) {
    frames(1);
    player->ApplyDamage(120);
    EXPECT_TRUE(player->dead());
    EXPECT_TRUE(PlayerPref::IsGameOver);
    // Health is not clamped at zero: 100 - 120 = -20. The calls below would otherwise move it to
    // -30 and then to 20.
    EXPECT_EQ(player->hitPoints, -20) << "shown under zero";
    player->ApplyDamage(10);
    player->HealPlayer(50);
    EXPECT_EQ(player->hitPoints, -20);
}

TEST_F(PlayerStateTest, RegenerationWaitsForAPauseInTheDamage) {
    player->regenerateHealth = true;
    frames(1);
    player->ApplyDamage(50);
    // Still inside the pause after the hit, so nothing has come back yet.
    seconds(6.5);
    EXPECT_EQ(player->hitPoints, 50);
    seconds(1.5);
    EXPECT_GT(player->hitPoints, 60);
    seconds(3);
    EXPECT_EQ(player->hitPoints, 100);
}

TEST_F(PlayerStateTest, HungerCountsUpAndStarvesThePlayerAtItsMaximum) {
    player->usePlayerHunger = true;
    player->maxHungerPoints = 3;
    player->hungerInterval = 1;
    seconds(2.2);
    EXPECT_EQ(player->hungerPoints, 2);
    EXPECT_EQ(player->hitPoints, 100);
    // About 3.4 s in all: the third point reaches the maximum of 3, and the first starvation loss
    // takes 5 health.
    seconds(1.2);
    EXPECT_EQ(player->hungerPoints, 3);
    EXPECT_EQ(player->hitPoints, 95);
}

TEST_F(PlayerStateTest, TheHitMarkerShowsForAMomentAfterAHit) {
    Object* marker = engine.createObject("HitMarker");
    player->hitmarkerGuiObjInstance = marker;
    // The rig leaves shop guns unowned, so the weapon has to be given before it can be selected.
    weapons[2]->haveWeapon = true;
    settle();
    inventory->SelectWeapon(2);
    seconds(1.2);
    EXPECT_FALSE(marker->activeSelf());
    player->UpdateHitTime();
    // The call only notes the hit; the marker object is switched on by the next frame.
    frames(1);
    EXPECT_TRUE(marker->activeSelf());
    seconds(0.4);
    EXPECT_FALSE(marker->activeSelf());
}

/// Taps and holds of the zoom input in each zoom mode.
TEST_F(PlayerStateTest, ZoomModesHoldToggleOrBoth) {
    weapons[2]->haveWeapon = true;
    settle();
    inventory->SelectWeapon(2);
    seconds(1.2);
    // Two frames down count as a tap, and the two frames after the release let the player react to
    // it before zoomed is read.
    auto tap = [&] {
        input->zoomHold = true;
        frames(2);
        input->zoomHold = false;
        frames(2);
    };
    auto hold = [&](double s) {
        input->zoomHold = true;
        seconds(s);
        // Sampled before the release, since afterwards zoomed tells only whether the aim outlasted
        // the button.
        bool during = player->zoomed;
        input->zoomHold = false;
        frames(2);
        return during;
    };
    sights->zoomMode = Ironsights::zoomType::hold;
    EXPECT_TRUE(hold(1));
    EXPECT_FALSE(player->zoomed) << "hold: aims only while held";
    sights->zoomMode = Ironsights::zoomType::toggle;
    tap();
    EXPECT_TRUE(player->zoomed) << "toggle: a tap toggles on";
    tap();
    EXPECT_FALSE(player->zoomed) << "and off";
    // Each mode's checks end with the aim down, so the next mode starts from an unzoomed player.
    sights->zoomMode = Ironsights::zoomType::both;
    tap();
    EXPECT_TRUE(player->zoomed) << "both: a tap toggles";
    tap();
    EXPECT_FALSE(player->zoomed);
    EXPECT_TRUE(hold(1));
    EXPECT_FALSE(player->zoomed) << "both: a long hold ends at release";
}

}  // namespace
}  // namespace velkrin::test
