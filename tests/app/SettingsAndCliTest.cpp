#include <gtest/gtest.h>

#include <fstream>

#include "app/Cli.h"
#include "app/Game.h"
#include "platform/settings/Settings.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace velkrin {
namespace {
namespace fs = std::filesystem;

void writeFile(const fs::path& p, const std::string& text) {
    std::ofstream out(p);
    out << text;
}
std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(SettingsTest, MissingFileGivesDefaultsWithoutProblems) {
    test::TempDir dir;
    std::vector<Settings::Problem> problems;
    Settings s = Settings::load(dir / "none.json", problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(s.window.width, 1280);
    EXPECT_FLOAT_EQ(s.ads.fillRate, 1.0f);
}

TEST(SettingsTest, BrokenJsonNamesFileAndLineAndLeavesTheFileAlone) {
    test::TempDir dir;
    fs::path file = dir / "settings.json";
    const std::string text = "{\n  \"window\": {\"width\": 1600,\n  oops\n}\n";
    writeFile(file, text);
    std::vector<Settings::Problem> problems;
    Settings s = Settings::load(file, problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].message.find("settings.json"), std::string::npos);
    EXPECT_NE(problems[0].message.find("line 3"), std::string::npos) << problems[0].message;
    EXPECT_EQ(s.window.width, 1280);
    EXPECT_EQ(readFile(file), text);
}

TEST(SettingsTest, WrongFieldsAreNamedAndKeepTheirDefaultsWhileGoodOnesApply) {
    test::TempDir dir;
    fs::path file = dir / "settings.json";
    writeFile(file, R"({"timeServerUrl": "http://127.0.0.1:9000",
        "window": {"width": "wide", "fullscreen": true},
        "ads": {"fillRate": 3.5},
        "keyBindings": {"Fire": "Mouse Left", "Jump": 5}})");
    std::vector<Settings::Problem> problems;
    Settings s = Settings::load(file, problems);
    EXPECT_EQ(s.timeServerUrl, "http://127.0.0.1:9000");
    EXPECT_TRUE(s.window.fullscreen);
    EXPECT_EQ(s.window.width, 1280);
    EXPECT_FLOAT_EQ(s.ads.fillRate, 1.0f);
    EXPECT_EQ(s.keyBindings.at("Fire"), "Mouse Left");
    EXPECT_EQ(s.keyBindings.count("Jump"), 0u);
    std::string all;
    for (auto& p : problems) all += p.message + "\n";
    EXPECT_EQ(problems.size(), 3u) << all;
    for (const char* field : {"window.width", "ads.fillRate", "keyBindings.Jump"})
        EXPECT_NE(all.find(field), std::string::npos) << field;
}

TEST(CliTest, ParsesFlagsAndRejectsBadValues) {
    CliOptions o;
    EXPECT_FALSE(CliOptions::parse({"--headless", "--frames", "120", "--seed", "9", "--fixed-dt",
                                    "0.01", "--mission", "3", "--scene", "mission"},
                                   o));
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.seed, 9u);
    EXPECT_DOUBLE_EQ(o.fixedDt, 0.01);
    EXPECT_EQ(o.mission, 3);
    EXPECT_EQ(o.scene, "mission");
    for (auto bad : std::vector<std::vector<std::string>>{
             {"--frames"}, {"--frames", "ten"}, {"--fixed-dt", "0"}, {"--mission", "0"},
             {"--seed", "-1"}, {"--bogus"}}) {
        CliOptions x;
        EXPECT_TRUE(CliOptions::parse(bad, x)) << bad[0];
    }
}

TEST(GameTest, HeadlessRunExitsCleanlyAndBadSetUpExitsWithTwo) {
    test::LogCapture logs;
    test::TempDir dir;
    EXPECT_EQ(runGame({"--headless", "--frames", "30", "--data-dir", (dir / "data").string(),
                       "--config", (dir / "none.json").string()}),
              0);
    EXPECT_TRUE(fs::exists(dir / "data" / "prefs.db"));
    writeFile(dir / "blocker", "a file where the data folder should be");
    EXPECT_EQ(runGame({"--headless", "--frames", "1", "--data-dir", (dir / "blocker").string()}),
              2);
    EXPECT_TRUE(logs.contains("data folder"));
    EXPECT_EQ(runGame({"--headless", "--scene", "nowhere", "--data-dir",
                       (dir / "data").string()}),
              2);
    EXPECT_EQ(runGame({"--frames"}), 2);
}

}  // namespace
}  // namespace velkrin
