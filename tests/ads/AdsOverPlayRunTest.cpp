#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/Game.h"
#include "app/InputScript.h"
#include "state/PlayerPref.h"
#include "support/TempDir.h"

namespace velkrin {
namespace {

/// What a headless run of the real game with house ads left behind.
struct AdRun {
    int exitCode = 0;
    std::string summary;   // the last line on stdout
    nlohmann::json ui;     // the visible UI at the end
    int roundsInMagazine = 0;
};

/// Runs the game from the splash with house ads that load in half a second and no
/// frequency cap unless `settings` says otherwise, playing `script`.
AdRun runWithAds(const std::string& script, int frames, const std::string& extraArgs = "",
               const std::string& ads = R"("interstitialMinSeconds": 0)") {
    test::TempDir dir;
    std::ofstream(dir / "s.txt") << script;
    std::ofstream(dir / "settings.json")
        << R"({"network": "online", "ads": {"loadDelay": 0.5, "fillRate": 1, )" << ads << "}}";
    std::vector<std::string> args{"--headless", "--house-ads", "--data-dir", (dir / "data").string(),
                                  "--config", (dir / "settings.json").string(), "--frames",
                                  std::to_string(frames), "--dump-ui", (dir / "ui.json").string(),
                                  "--log-level", "error"};
    if (!script.empty()) args.insert(args.end(), {"--input-script", (dir / "s.txt").string()});
    if (!extraArgs.empty()) {
        std::istringstream words(extraArgs);
        for (std::string w; words >> w;) args.push_back(w);
    }
    PlayerPref::resetToInitial();
    AdRun run;
    testing::internal::CaptureStdout();
    run.exitCode = runGame(args);
    std::string out = testing::internal::GetCapturedStdout();
    run.roundsInMagazine = PlayerPref::BulletLeft;
    PlayerPref::resetToInitial();
    out.erase(out.find_last_not_of('\n') + 1);
    run.summary = out.substr(out.rfind('\n') == std::string::npos ? 0 : out.rfind('\n') + 1);
    std::ifstream in(dir / "ui.json");
    run.ui = nlohmann::json::parse(in);
    return run;
}

bool showsAnyUnder(const nlohmann::json& ui, const std::string& prefix) {
    for (const auto& e : ui)
        if (e["path"].get<std::string>().rfind(prefix, 0) == 0) return true;
    return false;
}

// Into mission 1 from the menu, its fly-over skipped, then the back key opens the pause
// panel with its ad, a 10 s video closed at its end by a click on CLOSE (1185 39).
const std::string kPausedInMission1 =
    "3 tap Yes\n5.2 tap Close\n5.5 tap Play\n6.5 tap Level1\n14 tap SkipFlyCamera\n"
    "15 key Escape\n26 click 1185 39\n";

TEST(AdsOverPlayRunTest, LeavingAMissionByHomeShowsAnAdThatAClickClosesAndTheMenuFollows) {
    // HOME (735 402) brings the main-menu video over the splash; its CLOSE (1185 39) comes
    // at its end, and the menu loads once it has gone.
    AdRun run = runWithAds(kPausedInMission1 + "27 click 735 402\n38.5 click 1185 39\n", 2600);
    EXPECT_FALSE(showsAnyUnder(run.ui, "HouseAd/")) << "the ad is still up";
    EXPECT_TRUE(showsAnyUnder(run.ui, "MenuCanvas/MainMenu/Buttons/Play"));
    EXPECT_NE(run.summary.find("scene=menu"), std::string::npos) << run.summary;
}

TEST(AdsOverPlayRunTest, ClosingTheAdAfterAReplayFiresNoRound) {
    // RESTART (545 402) reloads the mission under a video. Its CLOSE is clicked well after
    // the length of the replay's fly-over: had the world run under the ad, the player would
    // hold the gun by then, and the click would have fired it.
    AdRun run = runWithAds(kPausedInMission1 + "27 click 545 402\n49 click 1185 39\n", 3000);
    EXPECT_FALSE(showsAnyUnder(run.ui, "HouseAd/")) << "the ad is still up";
    EXPECT_NE(run.summary.find("clock=0.0"), std::string::npos)
        << "the replay started under the ad: " << run.summary;
    EXPECT_EQ(run.roundsInMagazine, 5) << "the sniper rifle's full magazine";
}

TEST(AdsOverPlayRunTest, TheMissionClockStandsStillUnderThePauseAdWhateverKeysArePressed) {
    // The back key under the ad neither resumes the mission under it nor closes it early.
    AdRun run = runWithAds(
        "3 tap Yes\n5.2 tap Close\n5.5 tap Play\n6.5 tap Level1\n14 tap SkipFlyCamera\n"
        "15 key Escape\n16 key Escape\n17 key Space\n18 click 640 360\n",
        24 * 60);
    EXPECT_TRUE(showsAnyUnder(run.ui, "HouseAd/"));
    EXPECT_NE(run.summary.find("clock=1.0"), std::string::npos) << run.summary;
}

TEST(AdsOverPlayRunTest, AWonMissionReportsCompletedThoughItsAdIsStillUp) {
    // The bot wins mission 1 at about 45 s; the run stops while the success ad is up.
    AdRun run = runWithAds("", 2800, "--mission 1 --autoplay --seed 1", R"("interstitialMinSeconds": 90)");
    ASSERT_TRUE(showsAnyUnder(run.ui, "HouseAd/")) << "the run was meant to stop under the ad";
    EXPECT_EQ(run.summary.rfind("mission 1 completed kills=8 target=8 reward=28", 0), 0u) << run.summary;
    EXPECT_EQ(run.exitCode, 0);
}

TEST(InputScriptClickTest, ParsesAPointAndNamesABadLine) {
    InputScript script;
    ASSERT_FALSE(InputScript::parse("2 click 1110 652.5\n", "s.txt", script));
    ASSERT_EQ(script.steps.size(), 1u);
    EXPECT_EQ(script.steps[0].action, "click");
    EXPECT_FLOAT_EQ(script.steps[0].dx, 1110);
    EXPECT_FLOAT_EQ(script.steps[0].dy, 652.5f);
    for (const char* bad : {"1 click", "1 click 640", "1 click x 3", "1 click 1 2 3"}) {
        auto error = InputScript::parse(bad, "s.txt", script);
        ASSERT_TRUE(error) << bad;
        EXPECT_EQ(error->rfind("s.txt:1: ", 0), 0u) << *error;
    }
}

}  // namespace
}  // namespace velkrin
