#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "app/Game.h"
#include "platform/prefs/PreferenceStore.h"
#include "state/PlayerPref.h"
#include "state/PrefKeys.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace velkrin {
namespace {

constexpr int kM4 = 3, kFNP = 6;
constexpr int kQuests = 100;

/// A saved game as a campaign holds it in its second half: consent given, the M4 bought and
/// fully upgraded as primary, the FNP as secondary, the items upgraded, `open` missions open.
void prepareSecondHalf(const test::TempDir& dir, int open) {
    std::filesystem::create_directories(dir / "data");
    auto opened = PreferenceStore::open(dir / "data" / "prefs.db");
    ASSERT_TRUE(opened.store) << opened.error;
    PreferenceStore& prefs = *opened.store;
    prefs.setInt(keys::kTermsShown, 1);
    prefs.setInt(keys::kUserConsent, 1);
    prefs.setInt(keys::kTotalUnlockLevels, open);
    for (int gun : {0, 1, kM4, kFNP}) prefs.setInt(keys::isGunBuyed(gun), 1);
    // The M4's bars from 65/50/70 to their fully upgraded 75/60/80.
    prefs.setInt(keys::upgrade(kM4), 4);
    prefs.setInt(keys::plusRange(kM4), 10);
    prefs.setInt(keys::plusDamage(kM4), 10);
    prefs.setInt(keys::plusAccuracy(kM4), 10);
    prefs.setInt(keys::upgrade(kFNP), 1);
    prefs.setInt(keys::kPrimary, kM4);
    prefs.setInt(keys::kSecandary, kFNP);
    prefs.setInt(keys::kUpgradeGrenade, 4);
    prefs.setInt(keys::kUpgradeArmor, 4);
    prefs.setInt(keys::kTotalGarnade, 3);
    prefs.setInt(keys::kTotalArmor, 2);
    // The missions before it cleared (the kill targets of the mission table).
    const int targets[] = {8, 10, 12, 14, 16, 18, 20, 22, 25, 30, 32, 34, 36, 38, 40, 42, 44, 46, 48};
    for (int m = 1; m < open; ++m) {
        prefs.setInt(keys::totalEnemyInMission(m), targets[m - 1]);
        prefs.setInt(keys::totalEnemiesKillInMission(m), targets[m - 1]);
    }
}

std::string run(const test::TempDir& dir, std::vector<std::string> args, int& rc) {
    args.insert(args.end(), {"--headless", "--autoplay", "--data-dir", (dir / "data").string(),
                             "--config", (dir / "none.json").string(), "--log-level", "warn"});
    PlayerPref::resetToInitial();
    testing::internal::CaptureStdout();
    rc = runGame(args);
    std::string out = testing::internal::GetCapturedStdout();
    PlayerPref::resetToInitial();
    return out;
}

/// The end of a campaign, from a saved game with the last mission open, a quest ready and
/// spare cash: the bot goes through the menu (the quest claimed, the cash spent on grenades
/// and armor), wins the last mission and closes with a line that agrees with the save.
TEST(CampaignTest, TheLastMissionWonEndsTheCampaignWithTheSavedFigures) {
    test::LogCapture logs;
    test::TempDir dir;
    prepareSecondHalf(dir, 20);
    {
        auto opened = PreferenceStore::open(dir / "data" / "prefs.db");
        ASSERT_TRUE(opened.store);
        opened.store->setInt(keys::kTotalKillsAllMissions, 10);  // "Kill 10 Zombies" is ready
        opened.store->setInt(keys::kTotalDoller, 400);
    }
    int rc = -1;
    std::string out = run(dir, {"--campaign", "--seed", "1", "--frames", "72000"}, rc);
    ASSERT_EQ(rc, 0) << out;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(
        out, m,
        std::regex(R"(^mission 20 completed kills=\d+ target=50 reward=\d+ clock=[\d.]+\n)"
                   R"(campaign completed missions=(\d+) cash=(\d+) medals=(\d+) quests=(\d+) )"
                   R"(clock=([\d.]+)\n$)")))
        << out;

    auto opened = PreferenceStore::open(dir / "data" / "prefs.db");
    ASSERT_TRUE(opened.store) << opened.error;
    PreferenceStore& prefs = *opened.store;
    int claimed = 0;
    for (int q = 0; q < kQuests; ++q) claimed += prefs.getInt(keys::taskCompleted(q)) == 1;
    EXPECT_EQ(std::stoi(m[1]), 20);
    EXPECT_EQ(prefs.getInt(keys::kTotalUnlockLevels), 20);
    EXPECT_EQ(std::stoi(m[2]), prefs.getInt(keys::kTotalDoller));
    EXPECT_EQ(std::stoi(m[3]), prefs.getInt(keys::kTotalMedal));
    EXPECT_EQ(std::stoi(m[4]), claimed);
    EXPECT_NEAR(std::stod(m[5]), prefs.getFloat(keys::kTotalTimePlayed), 0.051);
    EXPECT_GE(claimed, 1);
    EXPECT_GT(prefs.getInt(keys::kTotalMedal), 0);
    EXPECT_GT(prefs.getInt(keys::kTotalGarnade) + prefs.getInt(keys::kTotalArmor), 5);
    EXPECT_EQ(prefs.getInt(keys::kPrimary), kM4);
}

/// A campaign cut short (here by the frame limit) closes with the failed line and exit 3.
TEST(CampaignTest, ACampaignCutShortClosesWithTheFailedLine) {
    test::LogCapture logs;
    test::TempDir dir;
    int rc = -1;
    // Two simulated minutes are not enough for the first mission's menu visit and mission.
    std::string out = run(dir, {"--campaign", "--seed", "1", "--frames", "600"}, rc);
    EXPECT_EQ(rc, 3) << out;
    EXPECT_TRUE(std::regex_search(out, std::regex(R"(^campaign failed missions=0 cash=\d+ )")))
        << out;
}

/// A menu visit whose free wheel turn is ready spins it: the turn's time is stored anew.
TEST(CampaignTest, TheBotSpinsTheFreeWheelTurnOnceItsTimeHasCome) {
    test::LogCapture logs;
    test::TempDir dir;
    prepareSecondHalf(dir, 11);
    {
        auto opened = PreferenceStore::open(dir / "data" / "prefs.db");
        ASSERT_TRUE(opened.store);
        opened.store->setString(keys::kLastFreeTurnTimeTicks, "1");  // long ago
    }
    int rc = -1;
    // A minute: the menu visit and the start of a mission, not its end.
    std::string out = run(dir, {"--campaign", "--seed", "1", "--frames", "3600"}, rc);
    EXPECT_EQ(rc, 3) << out;
    auto opened = PreferenceStore::open(dir / "data" / "prefs.db");
    ASSERT_TRUE(opened.store) << opened.error;
    EXPECT_GT(std::stoll(opened.store->getString(keys::kLastFreeTurnTimeTicks)), 1);
}

TEST(CampaignTest, TheCommandLineWantsTheBotAndTheWholeGame) {
    test::LogCapture logs;
    test::TempDir dir;
    EXPECT_EQ(runGame({"--headless", "--campaign"}), 2);
    EXPECT_EQ(runGame({"--headless", "--autoplay", "--campaign", "--mission", "3"}), 2);
}

/// Each mission of the second half, with the loadout a campaign has bought by then, is won
/// by the bot whatever the seed.
class CampaignMissionTest : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(CampaignMissionTest, TheBotWinsTheMissionWithTheCampaignsGuns) {
    auto [mission, seed] = GetParam();
    test::LogCapture logs;
    test::TempDir dir;
    prepareSecondHalf(dir, mission);
    int rc = -1;
    // Ten simulated minutes at most.
    std::string out = run(dir,
                          {"--mission", std::to_string(mission), "--seed", std::to_string(seed),
                           "--frames", "36000"},
                          rc);
    EXPECT_EQ(rc, 0) << out;
    EXPECT_NE(out.find("mission " + std::to_string(mission) + " completed"), std::string::npos)
        << out;
}

INSTANTIATE_TEST_SUITE_P(SecondHalf, CampaignMissionTest,
                         ::testing::Combine(::testing::Range(11, 21), ::testing::Range(1, 4)));

}  // namespace
}  // namespace velkrin
