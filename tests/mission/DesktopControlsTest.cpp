/*
 * Checks the desktop controls in a running mission: Escape through the pause and settings panels,
 * the keys and key hints of the HUD buttons, the click that skips the fly-over, and the music
 * across a pause. Input is pushed into the EventHub as raw events and takes effect when frames are
 * stepped. PlayerPref::IsComeFromMenu decides whether the briefing and fly-over come first, so
 * tests that depend on it set it before loading the scene.
 */
#include <gtest/gtest.h>

#include "mission/GP_manager.h"
#include "platform/audio/AudioSource.h"
#include "platform/events/EventHub.h"
#include "platform/input/InputService.h"
#include "platform/input/KeyBindings.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiService.h"
#include "player/InputControl.h"
#include "state/PlayerPref.h"
#include "state/PrefKeys.h"
#include "support/GameFixture.h"

namespace velkrin {
namespace {

class DesktopControlsTest : public test::GameFixture {
protected:
    // The press and the release get a frame each, so the game sees the key go down before it comes
    // up.
    void key(const char* name) {
        auto* hub = engine->service<EventHub>();
        InputEvent down;
        down.type = InputEvent::Type::KeyDown;
        down.name = name;
        hub->push(down);
        frames(1);
        InputEvent up = down;
        up.type = InputEvent::Type::KeyUp;
        hub->push(up);
        frames(1);
    }
};

TEST_F(DesktopControlsTest, EscapePausesAndEscapeAgainResumes) {
    load("mission");
    key("Escape");
    EXPECT_TRUE(PlayerPref::IsGamePause);
    EXPECT_TRUE(shown("GameCanvas/Pause"));
    key("Escape");
    EXPECT_FALSE(PlayerPref::IsGamePause);
    EXPECT_FALSE(shown("GameCanvas/Pause"));
    EXPECT_EQ(engine->time().timeScale, 1.0f);
}

TEST_F(DesktopControlsTest, AClickOnAHudButtonFiresAndTheButtonsAnswerTheirKeys) {
    // Left over from another test, a true here would start the mission with the briefing, so it is
    // set before the load.
    PlayerPref::IsComeFromMenu = false;
    load("mission");
    frames(1);
    skipIntro();
    auto* ui = engine->service<ui::UiService>();
    ui->layout();
    auto* pause = at("GameCanvas/Menu/MainMenu/PauseButton")->getComponent<ui::RectTransform>();
    // The middle of the pause button: a visible cursor would press it there, which makes it the
    // spot to show that the click goes to the gun instead.
    Vec2 on = (pause->screenMin() + pause->screenMax()) / 2.0f;
    InputEvent click;
    click.type = InputEvent::Type::MouseDown;
    click.name = "Mouse Left";
    click.x = on.x;
    click.y = on.y;
    engine->service<EventHub>()->push(click);
    frames(1);
    auto* controls = engine->find("FPS Player")->getComponent<InputControl>();
    EXPECT_TRUE(controls->fireHold) << "the click is the fire button's";
    // The same event is sent again as the release. Only after it would a button count as clicked,
    // so the pause check below waits for it.
    click.type = InputEvent::Type::MouseUp;
    engine->service<EventHub>()->push(click);
    frames(1);
    EXPECT_FALSE(PlayerPref::IsGamePause) << "the hidden cursor pressed nothing";
    EXPECT_TRUE(shown("GameCanvas/Menu/HealthShop/HealthButton/KeyHint"));
    key("H");
    EXPECT_TRUE(shown("GameCanvas/health")) << "the first aid key opens the first aid offer";
}

TEST_F(DesktopControlsTest, EveryKeyHintReadsTheKeyAsBoundNow) {
    PlayerPref::IsComeFromMenu = false;
    load("mission");
    frames(1);
    skipIntro();
    auto hint = [this](const char* button) {
        return textOf(std::string("GameCanvas/Menu/") + button + "/KeyHint/Key");
    };
    EXPECT_EQ(hint("MainMenu/PauseButton"), "Esc");
    EXPECT_EQ(hint("garnade/GrenadeButton"), "G");
    KeyBindings& bindings = engine->service<InputService>()->bindings();
    // One key, one mouse button and one empty binding. The hints must change to "F", "MR" and "-"
    // without the scene being loaded again.
    bindings.rebind("Throw Grenade", "F");
    bindings.rebind("First Aid", "Mouse Right");
    bindings.rebind("Armor", "");
    frames(1);
    EXPECT_EQ(hint("garnade/GrenadeButton"), "F");
    EXPECT_EQ(hint("HealthShop/HealthButton"), "MR");
    EXPECT_EQ(hint("Armor/ArmorButton"), "-");
    EXPECT_EQ(hint("Gun/SwitchGun"), "Wheel");  // the mouse wheel is no binding
}

// A click or a tap on the fly-over's skip button is the button's: the mission starts with
// the magazine it had, however quickly the press and the release follow each other.
TEST_F(DesktopControlsTest, AClickOnTheFlyOversSkipFiresNoRound) {
    struct Case {
        const char* what;
        InputEvent::Type down, up;
        // With 0 the press and the release are both waiting when the next frame runs, the case in
        // which a shot is easiest to let slip.
        int framesBetween;
    };
    const Case cases[] = {
        {"a click", InputEvent::Type::MouseDown, InputEvent::Type::MouseUp, 3},
        {"a quick click", InputEvent::Type::MouseDown, InputEvent::Type::MouseUp, 0},
        {"a tap", InputEvent::Type::FingerDown, InputEvent::Type::FingerUp, 2},
    };
    for (const Case& c : cases) {
        PlayerPref::IsComeFromMenu = true;  // the briefing, then the fly-over with its skip
        load("mission");
        // Waits for the briefing to give way to the fly-over, at most 1200 frames or 20 seconds,
        // and stops as soon as the button shows.
        for (int i = 0; i < 60 * 20 && !shown("GameCanvas/SkipFlyCamera"); ++i) frames(1);
        ASSERT_TRUE(shown("GameCanvas/SkipFlyCamera")) << c.what;
        auto* ui = engine->service<ui::UiService>();
        ui->layout();
        auto* skip = at("GameCanvas/SkipFlyCamera")->getComponent<ui::RectTransform>();
        Vec2 on = (skip->screenMin() + skip->screenMax()) / 2.0f;
        // Taken before the click, because the test compares the magazine with itself and not with
        // a fixed number of rounds.
        int magazine = PlayerPref::BulletLeft;
        for (auto type : {c.down, c.up}) {
            InputEvent e;
            e.type = type;
            e.name = "Mouse Left";
            e.x = on.x;
            e.y = on.y;
            engine->service<EventHub>()->push(e);
            // Only the gap after the press is part of the case; the frames after the release come
            // from the run below.
            if (type == c.down) frames(c.framesBetween);
        }
        run(2);  // past the gun's ready time
        EXPECT_FALSE(shown("GameCanvas/SkipFlyCamera")) << c.what << ": the fly-over was skipped";
        EXPECT_EQ(PlayerPref::BulletLeft, magazine) << c.what << ": a round left the gun";
    }
}

TEST_F(DesktopControlsTest, EscapeInTheSettingsGoesBackToThePausePanel) {
    load("mission");
    key("Escape");
    // Clicks the component directly, so the test does not depend on where the button lies or on
    // the cursor.
    at("GameCanvas/Pause/Panel/Settings")->getComponent<ui::Button>()->click();
    key("Escape");
    EXPECT_FALSE(shown("GameCanvas/Settings"));
    EXPECT_TRUE(shown("GameCanvas/Pause"));
    // Leaving the settings goes back one step only: the game must stay frozen until another Escape
    // closes the pause panel.
    EXPECT_EQ(engine->time().timeScale, 0.0f);
    key("Escape");
    EXPECT_FALSE(shown("GameCanvas/Pause"));
    EXPECT_EQ(engine->time().timeScale, 1.0f);
}

TEST_F(DesktopControlsTest, MusicFollowsItsSettingThroughPauseAndResume) {
    for (int music : {1, 0}) {
        // Stored before the load, so that the mission starts with the setting already in place.
        engine->prefs().setInt(keys::kMusic, music);
        load("mission");
        auto* gp = engine->find("GP_Manager")->getComponent<GP_manager>();
        AudioSource* source = gp->GPGamePause.music.get();
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->isPlaying(), music == 1);
        gp->Pause();
        EXPECT_FALSE(source->isPlaying());
        gp->Resume();
        // With the setting at 0, resuming must not start music that was not playing before the
        // pause.
        EXPECT_EQ(source->isPlaying(), music == 1) << "music setting " << music;
    }
}

}  // namespace
}  // namespace velkrin
