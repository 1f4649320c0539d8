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

/// The whole game loop, end to end: the bot plays mission 1 from its briefing to the result
/// panel, and the saved game afterwards holds what the mission paid.
TEST(BotMissionTest, TheBotCompletesTheFirstMissionAndTheSaveHoldsItsReward) {
    test::LogCapture logs;
    test::TempDir dir;
    PlayerPref::resetToInitial();
    const std::string data = (dir / "data").string();
    testing::internal::CaptureStdout();
    // Six simulated minutes at most.
    int rc = runGame({"--headless", "--mission", "1", "--autoplay", "--seed", "1", "--frames",
                      "21600", "--data-dir", data});
    std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(rc, 0) << out;

    std::smatch m;
    ASSERT_TRUE(std::regex_search(
        out, m, std::regex(R"(^mission 1 completed kills=(\d+) target=8 reward=(\d+) clock=\d+\.\d\n$)")))
        << out;
    int kills = std::stoi(m[1]), reward = std::stoi(m[2]);
    EXPECT_GE(kills, 8);
    EXPECT_EQ(reward, 2 * kills + 12);

    auto opened = PreferenceStore::open(dir / "data" / "prefs.db");
    ASSERT_TRUE(opened.store) << opened.error;
    PreferenceStore& prefs = *opened.store;
    EXPECT_EQ(prefs.getInt(keys::kTotalDoller), reward);
    EXPECT_EQ(prefs.getInt(keys::kTotalUnlockLevels), 2);
    EXPECT_EQ(prefs.getInt(keys::kTotalKillsAllMissions), kills);
    EXPECT_GT(prefs.getFloat(keys::kTotalTimePlayed), 10.0f);
}

/// Every mission that holds more than a horde, end to end with every seed: the waves come and
/// the bot holds (8, 9: spawned enemies hunt the player, so none is left out of reach); the
/// scripted threats (2's snowman, 3's hostage, 4's bombers, 6's stragglers, 7's screamer, 8's
/// zombie car, 9's zombies at the fence); the objectives and hazards (2 cleared a stretch at a
/// time, 4's bomb against its clock, 5's fires, 7's steam and pit, 8's mines, 10's computers).
/// The save has bought the MP5 and carries it beside the sniper.
class BotScriptedMissionTest : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(BotScriptedMissionTest, TheBotCompletesTheMission) {
    auto [mission, seed] = GetParam();
    test::LogCapture logs;
    test::TempDir dir;
    PlayerPref::resetToInitial();
    {
        constexpr int kMP5 = 2;
        std::filesystem::create_directories(dir / "data");
        auto opened = PreferenceStore::open(dir / "data" / "prefs.db");
        ASSERT_TRUE(opened.store) << opened.error;
        opened.store->setInt(keys::isGunBuyed(kMP5), 1);
        opened.store->setInt(keys::kPrimary, 0);
        opened.store->setInt(keys::kSecandary, kMP5);
    }
    testing::internal::CaptureStdout();
    // Ten simulated minutes at most.
    int rc =
        runGame({"--headless", "--mission", std::to_string(mission), "--autoplay", "--seed",
                 std::to_string(seed), "--frames", "36000", "--data-dir", (dir / "data").string()});
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(rc, 0) << out;
    EXPECT_NE(out.find("mission " + std::to_string(mission) + " completed"), std::string::npos)
        << out;
}

INSTANTIATE_TEST_SUITE_P(ScriptedMissions, BotScriptedMissionTest,
                         ::testing::Combine(::testing::Range(2, 11), ::testing::Range(1, 6)));

}  // namespace
}  // namespace velkrin
