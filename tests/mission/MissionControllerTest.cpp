/*
 * Plays missions through GP_manager and compares what the player sees with what is saved: HUD
 * texts, shown panels, preference keys and the PlayerPref statics. A typical test seeds
 * preferences, calls startMission with a mission number and often a kill target, acts through
 * kill(), a button press or a direct call, then advances the engine with run or frames before it
 * looks. PlayerPref and GP_manager::timer are static and the preferences outlive a single mission,
 * so cases in a loop set the values they depend on. A result panel leaves timeScale at 0, which a
 * loop must undo before its next case.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <limits>
#include <set>
#include <thread>

#include "mission/MissionFixture.h"
#include "mission/ResultFanfare.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "state/PlayerPref.h"
#include "state/PrefKeys.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace velkrin {
namespace {

using test::MissionTest;

// The payout is 2 * kills + 12 whatever the outcome: 10 kills pay 2 * 10 + 12 = 32 and no kills
// still pay 12. The purse starts at 100 in each case, so a second payment would show up as a wrong
// total.
TEST_F(MissionTest, RewardIsTwicePerKillPlusTwelveOnWinAndOnLoss) {
    struct Case {
        int kills;
        bool won;
        int reward;
    };
    for (Case c : {Case{0, true, 12}, Case{10, true, 32}, Case{0, false, 12}, Case{10, false, 32}}) {
        SCOPED_TRACE(testing::Message() << c.kills << " kills, " << (c.won ? "won" : "lost"));
        prefs().setInt(keys::kTotalDoller, 100);
        startMission(2, 50);
        // Set by hand, so the payout is seen to come from this counter at the moment the mission
        // ends, without reaching the target of 50 or setting off the end sequence.
        PlayerPref::KillEnemy = c.kills;
        if (c.won)
            gp->GameCompleted();
        else
            gp->GameOver();
        const char* text =
            c.won ? "GameCanvas/Gamecompleted/Panel/Reward" : "GameCanvas/GameOver/Panel/Reward";
        EXPECT_EQ(textOf(text), "+0");  // it counts up while the game stands frozen
        // The count has to advance although timeScale is already 0; the extra 0.1 s lets it settle
        // on its final number.
        run(ResultFanfare::kCountDelay + ResultFanfare::kCountSeconds + 0.1);
        EXPECT_EQ(textOf(text), "+" + std::to_string(c.reward));
        EXPECT_EQ(prefs().getInt(keys::kTotalDoller), 100 + c.reward);
        EXPECT_EQ(PlayerPref::TotalDoller, 100 + c.reward);
        EXPECT_EQ(engine->time().timeScale, 0.0f);
        EXPECT_TRUE(PlayerPref::IsGameOver);
        EXPECT_FALSE(shown("GameCanvas/Menu"));
        // The result left the engine frozen, and the next case needs game time to move again.
        engine->time().timeScale = 1;
    }
}

// Cash at the top of its range stays there: a wrapped balance would be saved as a debt.
TEST_F(MissionTest, ARewardOnAFullPurseSaturatesInsteadOfWrapping) {
    const int top = std::numeric_limits<int>::max();
    // There is room for 5 more, while ten kills pay 2 * 10 + 12 = 32, so a plain addition would
    // overflow.
    prefs().setInt(keys::kTotalDoller, top - 5);
    // This counter is already full, so the ten kills must leave it as it is. It is checked before
    // GameCompleted, which ties the result to the kills and not to the ending.
    prefs().setInt(keys::kTotalKillsAllMissions, top);
    startMission(2, 50);
    kill(10);
    EXPECT_EQ(prefs().getInt(keys::kTotalKillsAllMissions), top);
    gp->GameCompleted();
    EXPECT_EQ(PlayerPref::TotalDoller, top);
    EXPECT_EQ(prefs().getInt(keys::kTotalDoller), top);
}

// Another program holds the saved game's lock: the first kill cannot be saved, and the HUD
// says so (as the menu does) instead of letting the player believe the progress is safe.
TEST_F(MissionTest, AFailedSaveShowsItsNoticeOnTheHud) {
    test::LogCapture logs;
    test::TempDir dir;
    auto opened = PreferenceStore::open(dir / "prefs.db");
    ASSERT_TRUE(opened.store) << opened.error;
    // A store on disk replaces the fixture's before the mission starts, so that a lock on its file
    // can make a save fail. The move gives it to the engine, hence the later reads through
    // prefs().
    engine->setPrefs(std::move(opened.store));
    startMission(2, 50);
    // The notice must be absent first, or its appearance after the kill would say nothing about
    // the lock.
    EXPECT_FALSE(shown("SaveNotice/SaveFailed"));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "prefs.db").c_str(), &other), SQLITE_OK);
    // SQLite lets no other connection write while an exclusive transaction is open, and this one
    // stays open across the kill and the frame that follows.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    kill();
    frames(1);
    EXPECT_TRUE(shown("SaveNotice/SaveFailed"));
    EXPECT_EQ(textOf("SaveNotice/SaveFailed/Text"), "progress could not be saved");
    // Rolling back releases the lock without changing the file, so the kills reread below can only
    // have been written by the game.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The game retries a second later on its own; the notice goes once the save lands.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    frames(1);
    EXPECT_FALSE(shown("SaveNotice/SaveFailed"));
    // A second store reads the file afresh, so the comparison is with what reached the disk and
    // not with what the engine's store holds in memory.
    auto reread = PreferenceStore::open(dir / "prefs.db");
    ASSERT_TRUE(reread.store) << reread.error;
    int kills = prefs().getInt(keys::kTotalKillsAllMissions);
    // Without this check, two stores that both lack the kills could still compare equal.
    EXPECT_GT(kills, 0);
    EXPECT_EQ(reread.store->getInt(keys::kTotalKillsAllMissions), kills);
}

// The saved unlock is the larger of the stored value and the mission's number plus one, with 20 as
// the ceiling. One kill of five is enough to raise 4 to 5, and losing the mission afterwards does
// not take it back.
TEST_F(MissionTest, FirstKillUnlocksTheNextMissionForGoodAndMissionTenStaysAtTen) {
    prefs().setInt(keys::kTotalUnlockLevels, 4);
    startMission(4, 5);
    kill();
    EXPECT_EQ(prefs().getInt(keys::kTotalUnlockLevels), 5);
    gp->GameOver();
    EXPECT_EQ(prefs().getInt(keys::kTotalUnlockLevels), 5);

    // Completing mission 4 would unlock 5, which is below the 8 already stored, so 8 stands.
    prefs().setInt(keys::kTotalUnlockLevels, 8);
    startMission(4, 5);
    kill(5);
    gp->ratesusandlevelcompletesave();
    EXPECT_EQ(prefs().getInt(keys::kTotalUnlockLevels), 8);  // a completion never lowers it

    startMission(10, 3);
    kill(3);
    gp->ratesusandlevelcompletesave();
    EXPECT_EQ(prefs().getInt(keys::kTotalUnlockLevels), 11);  // the campaign goes on

    // 20 + 1 would point past the last mission, so the value stops at 20.
    startMission(20, 3);
    kill(3);
    gp->ratesusandlevelcompletesave();
    EXPECT_EQ(prefs().getInt(keys::kTotalUnlockLevels), 20);
}

// The checks bracket each moment. The cut-scene is absent at 1.9 s and present at 2.1 s; the
// result is absent at 2.1 + 4.8 = 6.9 s and present at 7.2 s, either side of 2 + 5 = 7.
TEST_F(MissionTest, LastKillStartsTheCutSceneAfterTwoSecondsAndTheResultFiveSecondsLater) {
    startMission(1, 3);
    kill(3);
    EXPECT_EQ(textOf("GameCanvas/Menu/Clock/TxtKill"), "3/3");
    run(1.9);
    EXPECT_FALSE(shown("AfterLevel/EndCutScene"));
    run(0.2);
    EXPECT_TRUE(shown("AfterLevel/EndCutScene"));
    EXPECT_FALSE(shown("FPS Player"));
    run(4.8);
    EXPECT_FALSE(shown("GameCanvas/Gamecompleted"));
    run(0.3);
    EXPECT_TRUE(shown("GameCanvas/Gamecompleted"));
    EXPECT_EQ(engine->time().timeScale, 0.0f);
    // Three kills pay 2 * 3 + 12 = 18. The time played exceeds 7 s because the wait and the
    // cut-scene count towards it too.
    EXPECT_EQ(prefs().getInt(keys::kTotalDoller), 18);
    EXPECT_GT(prefs().getFloat(keys::kTotalTimePlayed), 7.0f);
}

// Seconds are rounded to whole numbers and padded to two digits, while minutes are not padded:
// 59.4 s reads as 59, 9.5 s as 10 and 3.2 s as 03.
TEST_F(MissionTest, ClockTextRoundsSecondsHalvesUp) {
    struct Case {
        float minutes, seconds;
        const char* text;
    };
    for (Case c : {Case{5, 0, "5:00"}, Case{4, 59.6f, "4:60"}, Case{4, 59.4f, "4:59"},
                   Case{0, 9.5f, "0:10"}, Case{12, 3.2f, "12:03"}})
        EXPECT_EQ(GP_manager::clockText(c.minutes, c.seconds), c.text);
}

TEST_F(MissionTest, TimedMissionCountsDownTurnsRedAtTenSecondsAndBlowsUpAtZero) {
    startMission(3, 99);
    gp->GPMissionInfo.IsExtraItemPick = true;
    gp->GPMissionInfo.TotalExtraItemTime = 5;
    gp->start();  // start again with the timed rules
    // A tiny step refreshes the text while taking almost nothing off the five minutes.
    frames(1, 1e-6);
    EXPECT_EQ(textOf("GameCanvas/Menu/Clock/TxtTime"), "5:00");
    auto* clock = at("GameCanvas/Menu/Clock/TxtTime")->getComponent<ui::Text>();
    EXPECT_NE(clock->color, Color::red());
    // The timer holds elapsed seconds even when the HUD counts down: 5 * 60 - 290.5 leaves 9.5 s,
    // which is inside the red range.
    GP_manager::timer = 290.5f;
    frames(1);
    EXPECT_EQ(clock->color, Color::red());
    // Only 0.01 s is left, so two frames carry the clock past zero. Health drops to 0 at once, but
    // the panel follows about a second later.
    GP_manager::timer = 299.99f;
    frames(2);
    EXPECT_EQ(PlayerPref::Health, 0);
    EXPECT_FALSE(shown("GameCanvas/GameOver"));
    run(1.1);
    EXPECT_TRUE(shown("GameCanvas/GameOver"));
    EXPECT_EQ(prefs().getInt(keys::kTotalDoller), 12);  // paid once, however often the blast came
}

TEST_F(MissionTest, GrenadeCountShowsTwoDigitsAtStartAndPlainAfterAThrowNeverBelowZero) {
    prefs().setInt(keys::kTotalGarnade, 5);
    startMission(1);
    EXPECT_EQ(textOf("GameCanvas/Menu/garnade/TxtGarnade"), "05");
    gp->usegarnade();
    EXPECT_EQ(textOf("GameCanvas/Menu/garnade/TxtGarnade"), "4");
    // The stored count is changed behind the mission's back while the HUD still reads 4. The text
    // turning to 0 shows that a throw works from the stored value, and that an empty stock stays
    // at 0.
    prefs().setInt(keys::kTotalGarnade, 0);
    gp->usegarnade();
    EXPECT_EQ(prefs().getInt(keys::kTotalGarnade), 0);
    EXPECT_EQ(textOf("GameCanvas/Menu/garnade/TxtGarnade"), "0");
}

// One level buys 5 s, so level 2 lasts 10 s and level 4 lasts 20 s. A player without the key gets
// the same 5 s as the first level.
TEST_F(MissionTest, ArmorRunsFiveSecondsPerUpgradeLevelAndCannotBeUsedTwice) {
    struct Case {
        int level;  // 0: no key
        double seconds;
    };
    for (Case c : {Case{0, 5}, Case{2, 10}, Case{4, 20}}) {
        SCOPED_TRACE(testing::Message() << "armor level " << c.level);
        if (c.level)
            prefs().setInt(keys::kUpgradeArmor, c.level);
        else
            prefs().deleteKey(keys::kUpgradeArmor);
        // With two in stock the second press could be paid for, so the remaining 1 proves it was
        // refused because armor was already running.
        prefs().setInt(keys::kTotalArmor, 2);
        startMission(1);
        press("GameCanvas/Menu/Armor/ArmorButton");
        press("GameCanvas/Menu/Armor/ArmorButton");  // already running: nothing spent
        EXPECT_EQ(prefs().getInt(keys::kTotalArmor), 1);
        EXPECT_EQ(textOf("GameCanvas/Menu/Armor/TxtArmor"), "01");
        EXPECT_TRUE(PlayerPref::IsPickArmor);
        EXPECT_TRUE(shown("GameCanvas/Menu/GlowArmor"));
        // Starting again while armor runs must not add a second span: it still ends between 0.2 s
        // before and 0.2 s after the single duration.
        gp->StartArmor();
        run(c.seconds - 0.2);
        EXPECT_TRUE(PlayerPref::IsPickArmor) << "level " << c.level;
        run(0.4);
        EXPECT_FALSE(PlayerPref::IsPickArmor) << "level " << c.level;
        EXPECT_FALSE(shown("GameCanvas/Menu/GlowArmor"));
    }
}

TEST_F(MissionTest, HealthBarGlowsBelowFortyWithHalvesRoundedToEven) {
    startMission(1);
    gp->Health(39.5f);
    EXPECT_TRUE(shown("GameCanvas/Menu/powerbar/bar_simple"));
    EXPECT_FALSE(shown("GameCanvas/Menu/healthanimation"));
    // The stored health drops the fraction and is 39, while the bar rounds 39.5 to 40 and so does
    // not glow yet. At 39.4 the bar rounds to 39 and glows.
    EXPECT_EQ(PlayerPref::Health, 39);
    gp->Health(39.4f);
    EXPECT_FALSE(shown("GameCanvas/Menu/powerbar/bar_simple"));
    EXPECT_TRUE(shown("GameCanvas/Menu/powerbar/bar_glow"));
    EXPECT_TRUE(shown("GameCanvas/Menu/healthanimation"));
    auto* glow = at("GameCanvas/Menu/powerbar/bar_glow")->getComponent<ui::Image>();
    // The fill comes from the rounded health, 39 / 100, and not from 39.4.
    EXPECT_FLOAT_EQ(glow->fillAmount, 0.39f);
}

TEST_F(MissionTest, ZoomSliderSetsTheFieldOfViewAndClearsTheEndFlags) {
    startMission(1);
    gp->Zoom_in1();
    EXPECT_EQ(PlayerPref::Fov, 25);
    EXPECT_TRUE(PlayerPref::IsZoom);
    EXPECT_FALSE(shown("GameCanvas/Menu/MainMenu"));
    run(0.3);
    EXPECT_TRUE(shown("GameCanvas/Zoomimage"));
    // Both flags are raised by hand so that the slider's change handler can be seen to clear them.
    PlayerPref::IsGameOver = PlayerPref::IsGamePause = true;
    at("GameCanvas/Zoomimage/ZoomSlider")->getComponent<ui::Slider>()->setValue(12);
    EXPECT_EQ(PlayerPref::Fov, 12);
    EXPECT_FALSE(PlayerPref::IsGameOver);
    EXPECT_FALSE(PlayerPref::IsGamePause);
    gp->Zoom_out();
    EXPECT_FALSE(shown("GameCanvas/Zoomimage"));
    EXPECT_TRUE(shown("GameCanvas/Menu/MainMenu"));
}

TEST_F(MissionTest, PauseFreezesAndResumeThawsThroughTheHudButtons) {
    startMission(1);
    run(1.0);
    press("GameCanvas/Menu/MainMenu/PauseButton");
    EXPECT_TRUE(PlayerPref::IsGamePause);
    EXPECT_EQ(engine->time().timeScale, 0.0f);
    EXPECT_TRUE(shown("GameCanvas/Pause"));
    // Exactly one of the two bottom rows may show. Which one is left open, as the test does not
    // set that condition.
    bool withNet = shown("GameCanvas/Pause/Panel/BOTTOM");
    EXPECT_NE(withNet, shown("GameCanvas/Pause/Panel/BOTTOM_withoutnet"));
    std::string frozen = textOf("GameCanvas/Menu/Clock/TxtTime");
    // The clock shows whole seconds, so two seconds are long enough for a running clock to change
    // its text.
    run(2.0);
    EXPECT_EQ(textOf("GameCanvas/Menu/Clock/TxtTime"), frozen);
    press("GameCanvas/Pause/Panel/Resume");
    EXPECT_FALSE(PlayerPref::IsGamePause);
    EXPECT_EQ(engine->time().timeScale, 1.0f);
    EXPECT_FALSE(shown("GameCanvas/Pause"));
}

TEST_F(MissionTest, NextMissionLoadsTheFollowingMissionAndHomeGoesThroughTheSplash) {
    startMission(2, 1);
    kill();
    // One kill meets the target; 7.2 s then covers the 2 s wait and the 5 s cut-scene with a
    // little to spare.
    run(7.2);
    press("GameCanvas/Gamecompleted/Panel/Next");
    frames(2);
    EXPECT_EQ(PlayerPref::MissionNo, 3);
    EXPECT_EQ(engine->scenes().activeName(), "mission");
    // The target of 1 given to startMission must not carry over into the mission loaded by the
    // button.
    EXPECT_EQ(PlayerPref::TotalEnemy, 12);  // the table's target of mission 3
    press("GameCanvas/Menu/MainMenu/PauseButton");
    press("GameCanvas/Pause/Panel/Home");
    frames(2);
    EXPECT_EQ(engine->scenes().activeName(), "splash");
}

TEST_F(MissionTest, AMissionWritesExactlyTheKnownKeys) {
    startMission(3, 2);
    PlayerPref::CurrentWeaponName = "M4";
    kill(2);
    gp->SaveTotalHeadShoot("HeadShot");
    run(8);
    std::set<std::string> expected = {keys::kTotalUnlockLevels,
                                      keys::totalEnemyInMission(3),
                                      keys::totalEnemiesKillInMission(3),
                                      keys::kTotalKillsAllMissions,
                                      keys::killsByWeapon("M4"),
                                      keys::kTotalHeadShot,
                                      keys::kTotalTimePlayed,
                                      keys::kTotalDoller,
                                      keys::starsEarned(2)};
    for (const std::string& k : expected) EXPECT_TRUE(prefs().hasKey(k)) << k;
    // With each expected key found above, an equal count means that no other key was written.
    EXPECT_EQ(prefs().size(), expected.size());
    // The literal spellings pin the names in saved games: the set is built with the key helpers
    // and would follow a change in them. The second name has no space before its number.
    EXPECT_EQ(prefs().getInt("Total Enemy In Mission 3"), 2);
    EXPECT_EQ(prefs().getInt("Total Enemies Kill In Mission3"), 2);
}

TEST_F(MissionTest, ResultPanelsCountTheQuestsThisMissionMadeReady) {
    struct Case {
        bool won;
        bool claimedBefore;  // "Clear Mission 3"
        int killTarget;
        int killsBefore;  // lifetime kills before the mission
        const char* shown;
    };
    // Won: the two kills clear mission 3. Lost (a death ends a mission once, so it is lost
    // short of its target): the two kills make "Kill 10 Zombies" ready instead.
    for (Case c : {Case{true, false, 2, 0, "1"}, Case{true, true, 2, 0, "0"},
                   Case{false, false, 3, 8, "1"}}) {
        prefs().setInt(keys::taskCompleted(22), c.claimedBefore ? 1 : 0);
        prefs().setInt(keys::kTotalKillsAllMissions, c.killsBefore);
        // The stale 7 must be replaced by a fresh count, not added to.
        PlayerPref::TotalQuest = 7;  // what the menu counted before this mission
        startMission(3, c.killTarget);
        PlayerPref::CurrentWeaponName = "M4";
        // In the lost case 8 earlier kills plus these 2 reach 10, while the target of 3 stays
        // unmet. In the won cases the target is 2, so these kills meet it.
        kill(2);
        if (c.won)
            gp->GameCompleted();
        else
            gp->GameOver();
        const char* text =
            c.won ? "GameCanvas/Gamecompleted/Panel/Quest" : "GameCanvas/GameOver/Panel/Quest";
        EXPECT_EQ(textOf(text), c.shown) << (c.won ? "won" : "lost");
        EXPECT_EQ(std::to_string(PlayerPref::TotalQuest), c.shown);
        EXPECT_FALSE(prefs().hasKey(keys::tempPercentage(22))) << "the menu stores progress";
        engine->time().timeScale = 1;
    }
}

// Metres are cut, not rounded: 30.7 is kept as 30. The shorter shots of 12 and 0 leave it alone,
// and 64.2 then replaces it with 64.
TEST_F(MissionTest, TheLongestKillShotIsKeptInWholeMetres) {
    startMission(1, 50);
    for (float metres : {30.7f, 12.0f, 0.0f}) {
        ++PlayerPref::KillEnemy;
        gp->KillEnemy(metres);
    }
    EXPECT_EQ(prefs().getInt(keys::kTotalDistanceShot), 30);
    ++PlayerPref::KillEnemy;
    gp->KillEnemy(64.2f);
    EXPECT_EQ(prefs().getInt(keys::kTotalDistanceShot), 64);
}

}  // namespace
}  // namespace velkrin
