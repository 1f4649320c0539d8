/*
 * Runs the whole game without a window, driven by short timed scripts of taps, and judges the
 * menus by the JSON list of interface elements that the run leaves behind. runScript writes the
 * script, plays it for a fixed number of frames and returns the parsed dump; under picks elements
 * from it by a part of their path. Other tests feed the script parser directly or read the saved
 * preferences after the run. Script times are in seconds and have to fall within the frame count,
 * at 60 frames a second.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "app/InputScript.h"
#include "platform/prefs/PreferenceStore.h"
#include "state/PrefKeys.h"
#include "state/PlayerPref.h"
#include "support/TempDir.h"

namespace velkrin {
namespace {

namespace fs = std::filesystem;

// The temporary stream is closed at the end of the statement, so the text is in the file before
// the caller has it read.
void writeFile(const fs::path& p, const std::string& text) {
    std::ofstream(p) << text;
}

// A missing or malformed dump makes parse throw, which gtest reports as a failure of the calling
// test.
nlohmann::json readJson(const fs::path& p) {
    std::ifstream in(p);
    return nlohmann::json::parse(in);
}

/// The elements of a dump whose path ends in `suffix` or contains `/suffix/`.
std::vector<nlohmann::json> under(const nlohmann::json& dump, const std::string& part) {
    std::vector<nlohmann::json> out;
    // This is a plain substring search that keeps the order of the dump. "/Lock" therefore also
    // returns the elements below a lock, and callers that want one element filter by name or take
    // the first hit.
    for (const auto& e : dump)
        if (e["path"].get<std::string>().find(part) != std::string::npos) out.push_back(e);
    return out;
}

/// A headless run of the real game on a fresh data folder with a script; returns the dump.
nlohmann::json runScript(const test::TempDir& dir, const std::string& script, int frames,
                         int* exitCode = nullptr) {
    writeFile(dir / "s.txt", script);
    // PlayerPref holds its values in static fields that outlive a run, so they are reset before
    // the game starts and again after it ends. Otherwise the cash or mission of one run would show
    // up in the next.
    PlayerPref::resetToInitial();
    int rc = runGame({"--headless", "--data-dir", (dir / "data").string(), "--config",
                      (dir / "none.json").string(), "--frames", std::to_string(frames),
                      "--input-script", (dir / "s.txt").string(), "--dump-ui",
                      (dir / "ui.json").string(), "--log-level", "warn"});
    PlayerPref::resetToInitial();
    if (exitCode) *exitCode = rc;
    return readJson(dir / "ui.json");
}

TEST(InputScriptTest, ParsesTheFourActionsInTimeOrderAndNamesTheBadLine) {
    InputScript script;
    ASSERT_FALSE(
        InputScript::parse("# warm up\n2.5 key Left Shift\n1 tap NO, THANKS  # the no\n"
                           "3 hold Fire 0.5\n\n4 look -3 1.5\n",
                           "s.txt", script));
    ASSERT_EQ(script.steps.size(), 4u);
    // The tap at 1 s was written after the key at 2.5 s but comes first, as the steps are in time
    // order. Its name keeps the comma and the inner space, and loses the trailing comment with the
    // spaces before it.
    EXPECT_EQ(script.steps[0].action, "tap");
    EXPECT_EQ(script.steps[0].name, "NO, THANKS");
    EXPECT_EQ(script.steps[0].line, 3);
    EXPECT_EQ(script.steps[1].name, "Left Shift");
    EXPECT_DOUBLE_EQ(script.steps[2].seconds, 0.5);
    EXPECT_FLOAT_EQ(script.steps[3].dx, -3);
    // nan needs a check of its own, since a test such as "less than 0" is false for it. 1e60 is a
    // valid double but far beyond what a float can hold.
    for (const char* bad : {"soon tap Play", "1 jump", "1 tap", "1 hold Fire", "1 look 2",
                            "-1 key A", "1 hold Fire long", "nan key A", "inf key A",
                            "1 hold Fire nan", "1 look nan 0", "1 hold NoSuchButton 1",
                            "1 key NoSuchKey", "1 key Left Shoe", "1 look 1e60 0"}) {
        auto error = InputScript::parse(std::string("1 key A\n") + bad, "s.txt", script);
        ASSERT_TRUE(error) << bad;
        EXPECT_EQ(error->rfind("s.txt:2: ", 0), 0u) << *error;
    }
}

// Written on Windows: the line ends do not stick to the names.
TEST(InputScriptTest, ReadsCrlfLinesAndOnlyRegularFilesOfAScriptsSize) {
    test::TempDir dir;
    writeFile(dir / "crlf.txt", "1 key Escape\r\n2 tap NO, THANKS\r\n3 hold Fire 1\r\n");
    InputScript script;
    ASSERT_FALSE(InputScript::load((dir / "crlf.txt").string(), script));
    ASSERT_EQ(script.steps.size(), 3u);
    EXPECT_EQ(script.steps[0].name, "Escape");
    EXPECT_EQ(script.steps[1].name, "NO, THANKS");
    EXPECT_EQ(script.steps[2].name, "Fire");

    // 2 << 20 is 2,097,152 characters. As they are all '#', the file would parse as one long
    // comment, so only its size can be the reason to refuse it.
    writeFile(dir / "huge.txt", std::string(2 << 20, '#'));
    const std::pair<std::string, const char*> bad[] = {
        {"/dev/zero", "is not a regular file"},  // would be read until memory runs out
        {dir.path().string(), "is a folder"},
        {(dir / "huge.txt").string(), "is larger than"},
        {(dir / "none.txt").string(), "cannot read"},
    };
    for (const auto& [file, expected] : bad) {
        auto error = InputScript::load(file, script);
        ASSERT_TRUE(error) << file;
        EXPECT_NE(error->find(file), std::string::npos) << *error;
        EXPECT_NE(error->find(expected), std::string::npos) << *error;
    }
}

TEST(MenuRunTest, ABadScriptLineStopsTheRunWithExitTwo) {
    test::TempDir dir;
    writeFile(dir / "s.txt", "1 tap Yes\n2 dance\n");
    EXPECT_EQ(runGame({"--headless", "--data-dir", (dir / "data").string(), "--input-script",
                       (dir / "s.txt").string()}),
              2);
}

TEST(MenuRunTest, TheLevelMapShowsSixCardsAPageWithNamesTasksAndLocks) {
    test::TempDir dir;
    // 450 frames are 7.5 s, which leaves the map a second and a half to settle after the tap on
    // Play at 6 s.
    auto dump = runScript(dir, "3 tap Yes\n5.5 tap Close\n6 tap Play\n", 450);
    auto names = under(dump, "/LevelName");
    auto tasks = under(dump, "/TargetTask");
    ASSERT_EQ(names.size(), 6u);
    ASSERT_EQ(tasks.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_FALSE(names[i]["text"].get<std::string>().empty());
        EXPECT_FALSE(tasks[i]["text"].get<std::string>().empty());
        auto rect = names[i]["rect"];
        EXPECT_GT(rect[2].get<float>(), 0);
        EXPECT_LE(rect[0].get<float>() + rect[2].get<float>(), 1280.0f);
    }
    auto locks = under(dump, "/Lock");
    int shownLocks = 0;
    // The path search also returns what lies inside a lock, so only the button itself is counted.
    // On a fresh save mission 1 is open, which leaves 5 of the 6 cards locked.
    for (const auto& l : locks) shownLocks += l["name"] == "Lock" && l["kind"] == "button";
    EXPECT_EQ(shownLocks, 5);
    auto first = under(dump, "Map/Page1/Level1");
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first[0]["interactable"].get<bool>());
    EXPECT_FALSE(under(dump, "Map/Page1/Level2")[0]["interactable"].get<bool>());  // locked
    EXPECT_TRUE(under(dump, "Map/Page2").empty());  // the next page waits behind its arrow
    auto next = under(dump, "Content/NextPage");
    ASSERT_FALSE(next.empty());
    EXPECT_TRUE(next[0]["interactable"].get<bool>());
    EXPECT_TRUE(under(dump, "Content/PrevPage").empty());
}

TEST(MenuRunTest, TheLevelMapsArrowTurnsToTheSecondSixMissionsAndBack) {
    test::TempDir dir;
    auto second = runScript(dir, "3 tap Yes\n5.5 tap Close\n6 tap Play\n7 tap NextPage\n", 480);
    auto names = under(second, "Map/Page2/");
    int cards = 0;
    for (const auto& e : names) cards += e["name"] == "LevelName";
    EXPECT_EQ(cards, 6);
    EXPECT_TRUE(under(second, "Map/Page1").empty());
    EXPECT_FALSE(under(second, "Map/Page2/Level7")[0]["interactable"].get<bool>());  // locked
    EXPECT_FALSE(under(second, "Content/PrevPage").empty());
    // The second run uses the same data folder, where the consent is already stored. It needs no
    // tap on Yes, and its taps can come two seconds earlier.
    auto back = runScript(dir, "3.5 tap Close\n4 tap Play\n5 tap NextPage\n5.5 tap PrevPage\n", 400);
    EXPECT_FALSE(under(back, "Map/Page1/Level1").empty());
    EXPECT_TRUE(under(back, "Map/Page2").empty());
}

/// Whether two dump rectangles [x, y, width, height] share any area.
bool overlap(const nlohmann::json& a, const nlohmann::json& b) {
    auto v = [](const nlohmann::json& r, int i) { return r[i].get<float>(); };
    // The comparisons are strict, so rectangles that only touch do not overlap. For [0, 0, 10, 10]
    // and [10, 0, 5, 5] the second test asks 10 < 10 and fails.
    return v(a, 0) < v(b, 0) + v(b, 2) && v(b, 0) < v(a, 0) + v(a, 2) &&
           v(a, 1) < v(b, 1) + v(b, 3) && v(b, 1) < v(a, 1) + v(a, 3);
}

TEST(MenuRunTest, OnEveryMapPageTheArrowsAndLockPlatesCoverNoCardText) {
    test::TempDir dir;
    std::string script = "3 tap Yes\n5.5 tap Close\n6 tap Play\n";
    // Each pass starts the game again with a script that is one NextPage tap longer than the last,
    // because the tap is appended after the checks. Page 4 taps at 7, 8 and 9 s and runs 400 + 160
    // = 560 frames, ending a third of a second after the last tap.
    for (int page = 1; page <= 4; ++page) {
        auto dump = runScript(dir, script, 400 + 40 * page);
        std::vector<nlohmann::json> arrows, plates, texts;
        for (const auto& e : dump) {
            // Text below a Lock is left out, so that a lock's own label is not held against its
            // plate.
            std::string path = e["path"];
            if (path.find("Content/NextPage") != std::string::npos ||
                path.find("Content/PrevPage") != std::string::npos)
                arrows.push_back(e);
            else if (e["name"] == "Plate")
                plates.push_back(e);
            else if (path.find("/Map/Page") != std::string::npos && e["kind"] == "text" &&
                     e["name"] != "Text" && path.find("/Lock/") == std::string::npos)
                texts.push_back(e);
        }
        // Without any texts the loops below would pass without having compared anything.
        ASSERT_FALSE(texts.empty()) << page;
        for (const auto& t : texts) {
            for (const auto& a : arrows)
                EXPECT_FALSE(overlap(t["rect"], a["rect"])) << t["path"] << " under an arrow";
            for (const auto& p : plates)
                EXPECT_FALSE(overlap(t["rect"], p["rect"])) << t["path"] << " under a lock";
        }
        // The stars are images; the arrows keep clear of them too.
        for (const auto& e : dump) {
            if (e["name"] != "Stars") continue;
            for (const auto& a : arrows) EXPECT_FALSE(overlap(e["rect"], a["rect"])) << e["path"];
        }
        script += std::to_string(6 + page) + " tap NextPage\n";
    }
}

TEST(MenuRunTest, SplashConsentMenuMissionAndHomeBackToTheMenu) {
    test::TempDir dir;
    int rc = -1;
    auto dump = runScript(dir,
                          "3 tap Yes\n"
                          "5.2 tap Close\n"  // the first visit's daily reward
                          "5.5 tap Play\n"
                          "6.5 tap Level1\n"
                          "14 tap SkipFlyCamera\n"
                          "15 tap PauseButton\n"
                          "16 tap HOME\n"
                          "18.5 tap Close\n",  // still unclaimed, it opens again
                          60 * 20, &rc);
    EXPECT_EQ(rc, 0);
    auto play = under(dump, "MenuCanvas/MainMenu/Buttons/Play");
    ASSERT_FALSE(play.empty()) << dump.dump(1);
    EXPECT_TRUE(play[0]["interactable"].get<bool>());
    EXPECT_EQ(play[0]["text"], "PLAY");
    // GP_Manager belongs to the mission scene, so finding it here would mean that the mission was
    // not unloaded on the way home.
    EXPECT_TRUE(under(dump, "GP_Manager").empty());
}

TEST(MenuRunTest, TheDailyButtonOpensTheRewardAndItsClaimIsStoredAndCounted) {
    test::TempDir dir;
    auto dump = runScript(dir,
                          "3 tap Yes\n"
                          "5.5 tap Close\n"  // it opened by itself: claimable
                          "6 tap DAILY\n"
                          "6.6 tap CLAIM REWARD\n",
                          60 * 8);
    // The store is opened after the run has ended, so the values below come from the file and not
    // from the game's memory.
    auto opened = PreferenceStore::open(dir / "data" / "prefs.db");
    ASSERT_TRUE(opened.store);
    EXPECT_EQ(opened.store->getInt(keys::kTotalDoller), 100);
    EXPECT_EQ(opened.store->getInt(keys::kDailyRewardDay), 1);
    EXPECT_FALSE(opened.store->getString(keys::kTimer).empty());
    auto cash = under(dump, "MenuCanvas/MainMenu/Cash/Value");
    ASSERT_FALSE(cash.empty());
    EXPECT_EQ(cash[0]["text"], "100");  // counted up on the menu
    auto claim = under(dump, "dailybouns/Panel/ClaimButton");
    ASSERT_FALSE(claim.empty());
    // After the claim the button is still on the panel but can no longer be pressed, so the reward
    // cannot be taken twice.
    EXPECT_FALSE(claim[0]["interactable"].get<bool>());
}

}  // namespace
}  // namespace velkrin
