#include <gtest/gtest.h>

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

/// The wave missions, end to end with every seed: the waves come, the bot holds, and the
/// mission completes (spawned enemies hunt the player, so none is left out of reach).
class BotWaveMissionTest : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(BotWaveMissionTest, TheBotCompletesTheWaveMission) {
    auto [mission, seed] = GetParam();
    test::LogCapture logs;
    test::TempDir dir;
    PlayerPref::resetToInitial();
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

INSTANTIATE_TEST_SUITE_P(WaveMissions, BotWaveMissionTest,
                         ::testing::Combine(::testing::Values(8, 9), ::testing::Range(1, 6)));
// The missions that hold the scripted threats (8 and 9 above hold the zombie car and the
// zombies at the fence): the snowman, the hostage, the bombers, the stragglers, the screamer.
INSTANTIATE_TEST_SUITE_P(ThreatMissions, BotWaveMissionTest,
                         ::testing::Combine(::testing::Values(2, 3, 4, 6, 7), ::testing::Range(1, 6)));

/// The missions with objectives and hazards (8's mines are among the wave missions): Elm
/// Street cleared a stretch at a time, the fuel station's bomb against its clock, the market's
/// fires, the meat plant's steam and pit, the laboratory's computers.
INSTANTIATE_TEST_SUITE_P(ObjectiveMissions, BotWaveMissionTest,
                         ::testing::Combine(::testing::Values(2, 4, 5, 7, 10),
                                            ::testing::Range(1, 6)));

}  // namespace
}  // namespace velkrin
