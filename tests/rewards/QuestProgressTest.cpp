/*
 * Checks how saved statistics become quest percentages, and when a quest counts as ready. A test
 * writes statistics into an in-memory store, calls store() to turn them into one percentage per
 * quest, and reads those back. Quests are laid out in rows of ten, and a quest's last digit, for
 * some columns together with its row, selects the statistic it is measured by. Claimed quests and
 * quests of missions never started keep whatever was stored before.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/prefs/PreferenceStore.h"
#include "rewards/QuestProgress.h"
#include "state/PrefKeys.h"

namespace velkrin {
namespace {

class QuestProgressTest : public ::testing::Test {
protected:
    /// Every quest's target `t`, except those set by the test.
    std::vector<int> targets = std::vector<int>(kQuestCount, 50);
    // The test framework builds a new fixture for each test, so each one starts with an empty
    // store.
    std::unique_ptr<PreferenceStore> prefs = PreferenceStore::inMemory();

    // The fallback of -999 tells a quest that was never written from one stored as 0.
    int stored(int quest) const { return prefs->getInt(keys::tempPercentage(quest), -999); }
    void store() { storeQuestProgress(*prefs, targets); }
};

TEST_F(QuestProgressTest, TextsFollowTheTableToTheSpace) {
    struct Case {
        int quest, target;
        const char* text;
    };
    // Mission texts ignore the target: quest 12 with target 7 still reads "Clear Mission 2". The
    // weapon columns change between rows, so quest 45 names the ShotGun and quest 55 the M4.
    // Spaces are compared exactly, including the double one in the loyalty text.
    for (Case c : {Case{0, 50, "Kill 50 Zombies"}, Case{1, 30, "Loyalty Bonus  30(MINUTE)"},
                   Case{12, 7, "Clear Mission 2"}, Case{23, 25, "25 HeadShots"},
                   Case{34, 60, "Sniper [60] Kills"}, Case{45, 5, "ShotGun [5] Kills"},
                   Case{46, 5, "AK-47 [5] Kills"}, Case{47, 5, "MP5 [5] Kills"},
                   Case{55, 40, "M4 [40] Kills"}, Case{65, 10, "M4 [10] Kills"},
                   Case{66, 10, "M9 [10] Kills"}, Case{75, 20, "M4 [20] Kills"},
                   Case{77, 50, "FNP-90 [50] Kills"}, Case{89, 110, "DISTANCE SHOT 110(METERS)"},
                   Case{98, 1, "Clear Mission 20"}})
        EXPECT_EQ(questTask(c.quest, c.target), c.text) << c.quest;
}

TEST_F(QuestProgressTest, CountQuestsStoreWholePercentsAboveOneHundredToo) {
    struct Case {
        int kills, percent;
        bool ready;
    };
    // 49 of 50 is 98 percent and not ready, while 50 reaches 100. 120 kills give 240, because
    // count quests are not capped.
    for (Case c : {Case{49, 98, false}, Case{50, 100, true}, Case{120, 240, true}}) {
        prefs->setInt(keys::kTotalKillsAllMissions, c.kills);
        store();
        EXPECT_EQ(stored(0), c.percent) << c.kills;
        EXPECT_EQ(questReady(*prefs, 0), c.ready) << c.kills;
    }
}

TEST_F(QuestProgressTest, EachColumnReadsItsOwnStatistic) {
    // The quests first, first + 10, ..., last measure the key; no other quest moves.
    struct Case {
        const char* key;
        int first, last;
    };
    for (Case c :
         {Case{keys::kTotalHeadShot, 3, 93}, Case{"Total Enemies Kills By Weapon Sniper", 4, 94},
          Case{"Total Enemies Kills By Weapon Shotgun", 5, 45},
          Case{"Total Enemies Kills By Weapon AK47", 6, 46},
          Case{"Total Enemies Kills By Weapon MP5", 7, 47},
          Case{"Total Enemies Kills By Weapon M4", 55, 95},
          Case{"Total Enemies Kills By Weapon M1911", 56, 96},
          Case{"Total Enemies Kills By Weapon FNP", 57, 97},
          Case{keys::kTotalDistanceShot, 9, 99}}) {
        // A fresh store for each row keeps the previous row's statistic from moving other quests.
        prefs = PreferenceStore::inMemory();
        prefs->setInt(c.key, 25);
        store();
        for (int q = 0; q < kQuestCount; ++q) {
            // These would read -999 and not 0, since nothing is written for them.
            if (q % 10 == 2 || q % 10 == 8) continue;  // mission quests: never started
            // A quest is measured when it shares the column, that is the last digit, and lies
            // within the range. 25 of the target 50 then gives 50 percent.
            bool measured = q % 10 == c.first % 10 && q >= c.first && q <= c.last;
            EXPECT_EQ(stored(q), measured ? 50 : 0) << c.key << ", quest " << q;
        }
    }
}

TEST_F(QuestProgressTest, TimeCountsWholeMinutes) {
    targets[1] = 60;
    // The 59.83 minutes are cut to 59 before the division, and 59 * 100 / 60 gives 98. Keeping the
    // fraction would give 99.
    prefs->setFloat(keys::kTotalTimePlayed, 3590);  // 59 minutes and 50 seconds
    store();
    EXPECT_EQ(stored(1), 98);
    prefs->setFloat(keys::kTotalTimePlayed, 3600);
    store();
    EXPECT_EQ(stored(1), 100);
}

TEST_F(QuestProgressTest, MissionQuestsClampAndAMissionNeverStartedKeepsItsValue) {
    struct Case {
        int best;
        int percent;
    };
    // Against 20 enemies, a best of 25 would be 125 percent but is capped at 100, and 7 gives 35.
    for (Case c : {Case{25, 100}, Case{7, 35}, Case{0, 0}}) {
        // A stored enemy total is what marks a mission as started; with it even a best of 0 is
        // written as 0 percent.
        prefs->setInt(keys::totalEnemyInMission(3), 20);
        prefs->setInt(keys::totalEnemiesKillInMission(3), c.best);
        store();
        EXPECT_EQ(stored(22), c.percent) << c.best;  // "Clear Mission 3"
    }
    prefs->setInt(keys::tempPercentage(12), 42);  // mission 2: never started
    store();
    EXPECT_EQ(stored(12), 42);
    EXPECT_EQ(stored(2), -999) << "nothing is written for a mission never started";
}

TEST_F(QuestProgressTest, TargetZeroNeverReadiesAndClaimedQuestsAreLeftAlone) {
    // A target of 0 cannot be divided by, so its percentage is stored as 0 however many kills
    // there are.
    targets[0] = 0;
    targets[10] = 0;
    prefs->setInt(keys::kTotalKillsAllMissions, 500);
    // Without the completed mark, 500 kills against a target of 50 would overwrite the -200 with
    // 1000.
    prefs->setInt(keys::taskCompleted(20), 1);
    prefs->setInt(keys::tempPercentage(20), -200);
    store();
    EXPECT_EQ(stored(0), 0);
    EXPECT_EQ(stored(10), 0);
    EXPECT_EQ(stored(20), -200);
    EXPECT_FALSE(questReady(*prefs, 20));
}

TEST_F(QuestProgressTest, HugeCountsDoNotOverflow) {
    // Two thousand million times 100 does not fit in an int, so the result must stop at the
    // largest int and not wrap to a negative one.
    prefs->setInt(keys::kTotalKillsAllMissions, 2000000000);
    targets[0] = 1;
    store();
    EXPECT_EQ(stored(0), 2147483647);
}

// The count is worked out from the statistics themselves, so a menu can show it without storing
// progress first. It has to agree with counting the stored percentages afterwards.
TEST_F(QuestProgressTest, ReadyCountFollowsTheStatisticsWithoutWriting) {
    prefs->setInt(keys::kTotalKillsAllMissions, 50);  // quest 0 (and 10, 20, ... at 50)
    prefs->setInt(keys::taskCompleted(10), 1);
    prefs->setInt(keys::tempPercentage(12), 100);    // a mission quest, never started again
    prefs->setInt(keys::totalEnemyInMission(1), 8);  // mission 1 at 4 of 8: not ready
    prefs->setInt(keys::totalEnemiesKillInMission(1), 4);
    size_t keysBefore = prefs->size();
    // Kill quests 0, 20, ..., 90 ready (10 is claimed), and the stored mission 2 quest.
    EXPECT_EQ(countReadyQuests(*prefs, targets), 10);
    // An unchanged number of keys shows that counting added none.
    EXPECT_EQ(prefs->size(), keysBefore);
    store();
    int ready = 0;
    // A ready quest adds 1, as true converts to 1.
    for (int q = 0; q < kQuestCount; ++q) ready += questReady(*prefs, q);
    EXPECT_EQ(ready, 10) << "the menu's count after storing agrees";
}

// Numbers below ten are padded with a zero, and longer ones are not cut.
TEST_F(QuestProgressTest, BadgeHasAtLeastTwoDigits) {
    EXPECT_EQ(questBadge(0), "00");
    EXPECT_EQ(questBadge(7), "07");
    EXPECT_EQ(questBadge(12), "12");
    EXPECT_EQ(questBadge(100), "100");
}

}  // namespace
}  // namespace velkrin
