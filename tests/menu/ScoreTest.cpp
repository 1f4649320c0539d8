/*
 * Checks how a play time is turned into text and how the menu's score panel shows the saved
 * totals. The panel tests fill the preferences if they need any, load the menu, press the Score
 * button and step time. The time text is right within a frame, while the counts climb, so they are
 * sampled midway and again at rest.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "menu/MM_manager.h"
#include "menu/PlayTime.h"
#include "platform/prefs/PreferenceStore.h"
#include "state/PrefKeys.h"
#include "support/GameFixture.h"

namespace velkrin {
namespace {

TEST(PlayTimeTest, MinutesAndSecondsOfTheRoundedTime) {
    struct Case {
        float seconds;
        const char* shown;
    };
    // 754.2 rounds to 754 seconds, which is 12 * 60 + 34. Minutes are not folded into hours, so
    // 36000.4 gives 600 minutes, and negative or NaN input falls back to zero.
    const Case cases[] = {
        {0, "00:00"},       {754.2f, "12:34"},  {6000, "100:00"},
        {119.6f, "02:00"},  // rounded as a whole, never "01:60"
        {59.4f, "00:59"},   {59.5f, "01:00"},   {0.5f, "00:01"},
        {-3, "00:00"},      {NAN, "00:00"},     {36000.4f, "600:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatPlayTime(c.seconds), c.shown) << c.seconds;
}

class ScoreTest : public test::GameFixture {
protected:
    std::string value(const char* row) {
        return textOf(std::string("MenuCanvas/Score/Content/") + row + "/Value");
    }
};

TEST_F(ScoreTest, NothingPlayedShowsZerosAndNoTime) {
    load("menu");
    press("MenuCanvas/MainMenu/Buttons/Score");
    run(0.5);
    for (const char* row : {"Kills", "Headshots", "Medals", "Cash"}) EXPECT_EQ(value(row), "0");
    EXPECT_EQ(value("TimePlayed"), "00:00");
}

TEST_F(ScoreTest, OpeningThePanelCountsTheSavedRecordUp) {
    PreferenceStore& prefs = engine->prefs();
    prefs.setInt(keys::kTotalKillsAllMissions, 250);
    prefs.setInt(keys::kTotalHeadShot, 40);
    prefs.setInt(keys::kTotalMedal, 12);
    prefs.setInt(keys::kTotalDoller, 830);
    prefs.setFloat(keys::kTotalTimePlayed, 754.2f);
    load("menu");
    press("MenuCanvas/MainMenu/Buttons/Score");
    frames(1);
    EXPECT_EQ(value("TimePlayed"), "12:34");
    run(0.3);
    // A value strictly between 0 and 250 shows the count has started and has not jumped to its
    // end.
    int midway = std::stoi(value("Kills"));
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 250);
    run(3.0);
    EXPECT_EQ(value("Kills"), "250");
    EXPECT_EQ(value("Headshots"), "40");
    EXPECT_EQ(value("Medals"), "12");
    EXPECT_EQ(value("Cash"), "830");
}

}  // namespace
}  // namespace velkrin
