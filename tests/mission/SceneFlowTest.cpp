/*
 * Drives the splash, menu and mission scenes through the fixture's helpers and checks which scene
 * is active after each wait. Stored preferences choose the path: the terms key decides whether the
 * splash asks or moves on by itself, and pressing an answer writes both that key and the consent.
 * The last test follows a level card's press into the static PlayerPref fields and on to the
 * mission.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Slider.h"
#include "state/PlayerPref.h"
#include "state/PrefKeys.h"
#include "support/GameFixture.h"

namespace velkrin {
namespace {

class SceneFlowTest : public test::GameFixture {};

TEST_F(SceneFlowTest, FirstStartShowsTheTitleWithMusicThenAsksAndGoesOnAfterEitherAnswer) {
    // The press at the end of the first pass stores 1, so each pass deletes the key again;
    // otherwise "No" would be tested as a second start.
    for (const char* answer : {"Yes", "No"}) {
        engine->prefs().deleteKey(keys::kTermsShown);
        load("splash");
        EXPECT_FALSE(shown("SplashCanvas/TermsPanel")) << "the title card comes first";
        EXPECT_TRUE(shown("SplashCanvas/Background/KeyArt"));
        EXPECT_TRUE(at("SplashCanvas/Music")->getComponent<AudioSource>()->isPlaying());
        run(2.5 + 0.1);  // the title shows for 2.5 s
        EXPECT_TRUE(shown("SplashCanvas/TermsPanel"));
        // The panel has no timeout: these idle seconds are well past the 2 s after which a second
        // start leaves.
        run(5);
        EXPECT_EQ(engine->scenes().activeName(), "splash");
        press(std::string("SplashCanvas/TermsPanel/Panel/") + answer);
        EXPECT_EQ(engine->prefs().getInt(keys::kTermsShown), 1);
        EXPECT_EQ(engine->prefs().getInt(keys::kUserConsent), std::string(answer) == "Yes" ? 1 : 0);
        run(0.6);
        EXPECT_EQ(engine->scenes().activeName(), "menu");
    }
}

TEST_F(SceneFlowTest, SecondStartWaitsTwoSecondsWithoutAsking) {
    engine->prefs().setInt(keys::kTermsShown, 1);
    load("splash");
    EXPECT_FALSE(shown("SplashCanvas/TermsPanel"));
    EXPECT_TRUE(shown("SplashCanvas/Background/KeyArt")) << "the title card, not words on black";
    run(1.9);
    EXPECT_EQ(engine->scenes().activeName(), "splash");
    run(0.2);
    EXPECT_EQ(engine->scenes().activeName(), "menu");
}

TEST_F(SceneFlowTest, PlayOnALevelCardLoadsTheMissionWithItsSliderGoingFromZeroToOne) {
    load("menu");
    EXPECT_EQ(engine->prefs().getInt(keys::kTotalUnlockLevels), 1);
    press("MenuCanvas/MainMenu/Buttons/Play");
    run(0.5);
    EXPECT_TRUE(shown("MenuCanvas/LevelSelection/Content/Map/Page1/Level2/Lock"));
    press("MenuCanvas/LevelSelection/Content/Map/Page1/Level1");
    EXPECT_EQ(PlayerPref::MissionNo, 1);
    EXPECT_EQ(PlayerPref::TotalEnemy, 8);
    ui::Slider* slider = PlayerPref::Menu_Loading.get();
    ASSERT_NE(slider, nullptr);
    EXPECT_TRUE(slider->object().activeInHierarchy());
    // Starting below zero lets a first reading of 0 pass.
    float last = -1;
    int framesSeen = 0;
    while (engine->scenes().activeName() == "menu" && framesSeen < 30) {
        frames(1);
        // The frame may end the menu, so the raw pointer is read only while the handle still holds
        // the slider.
        if (PlayerPref::Menu_Loading) {
            EXPECT_GE(slider->value(), last);
            last = slider->value();
        }
        ++framesSeen;
    }
    EXPECT_GT(last, 0.0f);
    EXPECT_EQ(engine->scenes().activeName(), "mission");
    EXPECT_TRUE(PlayerPref::IsComeFromMenu);
}

}  // namespace
}  // namespace velkrin
