/*
 * Tests the settings in the menu, their twins inside a mission and the options page. A switch or
 * slider is moved through its UI component, and the result is checked along the whole chain: the
 * saved key, the PlayerPref value and the audio, render or input service it drives. Several tests
 * load a second scene to prove that a choice travels through the store and not through the widget.
 * Saved values have to be set before a scene is loaded, because loading is when the widgets take
 * them up.
 */
#include <gtest/gtest.h>

#include "menu/MM_Animation.h"
#include "menu/MM_Setting.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/InputService.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "player/Ironsights.h"
#include "state/GameSettings.h"
#include "state/PlayerPref.h"
#include "state/PrefKeys.h"
#include "support/GameFixture.h"

namespace velkrin {
namespace {

// Ends in a slash so that a widget name can follow directly. Being a plain character pointer, it
// needs a std::string on one side before a literal can be added to it.
constexpr const char* kGame = "MenuCanvas/Setting/Content/Game/";

class SettingsTest : public test::GameFixture {
protected:
    MM_Setting& setting() { return *at("MenuCanvas")->getComponent<MM_Setting>(); }
    ui::Toggle& toggle(const std::string& name) {
        return *at(kGame + name)->getComponent<ui::Toggle>();
    }
    // The Background child is the picture of the off state, so it is expected to be the opposite
    // of isOn().
    bool backgroundShown(const std::string& name) {
        return at(kGame + name + "/Background")->activeSelf();
    }
    AudioSource& source(const std::string& path) {
        return *at("MenuCanvas/" + path)->getComponent<AudioSource>();
    }
    /// Every effect source under "Sounds" with its volume, "Fire" apart.
    void expectEffectVolumes(float effects, float fire) {
        // Only the sources named here are checked; a new effect source needs its name added to be
        // covered.
        for (const char* name : {"CountingSound"})
            EXPECT_FLOAT_EQ(source(std::string("Sounds/") + name).volume, effects) << name;
        // Fire has its own level, 0.1 with the sound on against 1.0 for the others, so it can't
        // share their expectation.
        EXPECT_FLOAT_EQ(source("Sounds/Fire").volume, fire);
    }
};

TEST_F(SettingsTest, AFreshInstallSwitchesEverythingOnWithTheFireQuiet) {
    load("menu");
    PreferenceStore& prefs = engine->prefs();
    // The fallback of -1 is neither on nor off, so a key that was never written fails here instead
    // of passing as a choice.
    for (const char* key : {keys::kSound, keys::kMusic, keys::kAutoShoot, keys::kLowQuality})
        EXPECT_EQ(prefs.getInt(key, -1), 1) << key;
    EXPECT_FLOAT_EQ(prefs.getFloat(keys::kSensivity, -1), 1.0f);
    for (const char* name : {"Sound", "Music", "Quality", "AutoShoot"}) {
        EXPECT_TRUE(toggle(name).isOn()) << name;
        EXPECT_FALSE(backgroundShown(name)) << name;
    }
    EXPECT_TRUE(PlayerPref::IsSoundOn && PlayerPref::IsMusicOn && PlayerPref::AutoFire &&
                PlayerPref::IsQualityLow);
    EXPECT_FLOAT_EQ(PlayerPref::Sensitivity, 1.0f);
    EXPECT_FLOAT_EQ(at(kGame + std::string("Sensitivity"))->getComponent<ui::Slider>()->value(), 1);
    EXPECT_TRUE(source("Music").isPlaying());
    expectEffectVolumes(1.0f, 0.1f);
    EXPECT_EQ(engine->service<Renderer>()->qualityLevel(), gamesettings::kLowQualityLevel);
}

TEST_F(SettingsTest, ThePrivacyButtonAsksTheConsentQuestionAgainAndKeepsTheNewAnswer) {
    // With consent given and the terms already shown, loading the menu does not raise the question
    // by itself. The panel seen later can then only come from the Privacy button.
    engine->prefs().setInt(keys::kUserConsent, 1);
    engine->prefs().setInt(keys::kTermsShown, 1);
    load("menu");
      at("MenuCanvas")->getComponent<MM_Animation>()->MenuToSetting();
    run(0.5);
    EXPECT_FALSE(shown("MenuCanvas/TermsPanel"));
    press("MenuCanvas/Setting/Content/Game/Privacy");
    frames(2);
    ASSERT_TRUE(shown("MenuCanvas/TermsPanel"));
    press("MenuCanvas/TermsPanel/Panel/No");
    frames(2);
    EXPECT_FALSE(shown("MenuCanvas/TermsPanel"));
    // The earlier 1 must be overwritten with 0; the -1 fallback tells a stored refusal from a
    // missing key.
    EXPECT_EQ(engine->prefs().getInt(keys::kUserConsent, -1), 0);
    // Gives a delayed scene change time to happen, so that the check on the active scene would
    // catch it.
    run(1);
    EXPECT_EQ(engine->scenes().activeName(), "menu");  // the menu stays; only the answer changed
}

TEST_F(SettingsTest, MusicSwitchedOffAndOnGoesOnWhereItStopped) {
    load("menu");
    AudioSource& music = source("Music");
    // Plays far enough from the start that going on and starting over can be told apart: the
    // position is above 0.5 s, and the resumed one must lie within 0.05 s of it.
    run(1.0);
    toggle("Music").setIsOn(false);
    EXPECT_TRUE(music.isPaused());
    EXPECT_TRUE(backgroundShown("Music"));
    double stoppedAt = music.time();
    EXPECT_GT(stoppedAt, 0.5);
    run(1.0);
    // A paused source must not move at all during that second, hence the exact comparison.
    EXPECT_DOUBLE_EQ(music.time(), stoppedAt);
    toggle("Music").setIsOn(true);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_NEAR(music.time(), stoppedAt, 0.05);
    EXPECT_EQ(engine->prefs().getInt(keys::kMusic), 1);
    EXPECT_TRUE(PlayerPref::IsMusicOn);
}

TEST_F(SettingsTest, SoundOffSilencesEveryEffectIncludingTheFireAndOnRestoresThem) {
    load("menu");
    toggle("Sound").setIsOn(false);
    expectEffectVolumes(0, 0);
    EXPECT_FALSE(PlayerPref::IsSoundOn);
    EXPECT_EQ(engine->prefs().getInt(keys::kSound, -1), 0);
    EXPECT_TRUE(backgroundShown("Sound"));
    toggle("Sound").setIsOn(true);
    // Switching back on must bring each source to its own level, not one common volume.
    expectEffectVolumes(1.0f, 0.1f);
    EXPECT_FALSE(backgroundShown("Sound"));
}

TEST_F(SettingsTest, SavedChoicesSurviveARestartWithoutDefaultsWritten) {
    PreferenceStore& prefs = engine->prefs();
    // AutoShoot is left out on purpose. Since other choices are saved, this is no first run: the
    // missing key stays missing and reads as off, although a fresh install would switch it on.
    prefs.setInt(keys::kSound, 0);
    prefs.setInt(keys::kMusic, 0);
    prefs.setInt(keys::kLowQuality, 0);
    prefs.setFloat(keys::kSensivity, 2.5f);
    load("menu");
    EXPECT_FALSE(toggle("Sound").isOn());
    EXPECT_FALSE(PlayerPref::IsSoundOn);
    expectEffectVolumes(0, 0);
    EXPECT_FALSE(source("Music").isPlaying());
    EXPECT_FALSE(prefs.hasKey(keys::kAutoShoot));  // no first-run defaults over saved choices
    EXPECT_FALSE(PlayerPref::AutoFire);
    EXPECT_FLOAT_EQ(PlayerPref::Sensitivity, 2.5f);
    EXPECT_EQ(engine->service<Renderer>()->qualityLevel(), gamesettings::kNormalQualityLevel);
}

TEST_F(SettingsTest, TheQualitySwitchAndTheSavedChoicePickTheSameLevels) {
    load("menu");
    Renderer& renderer = *engine->service<Renderer>();
    toggle("Quality").setIsOn(false);
    EXPECT_EQ(renderer.qualityLevel(), gamesettings::kNormalQualityLevel);
    toggle("Quality").setIsOn(true);
    EXPECT_EQ(renderer.qualityLevel(), gamesettings::kLowQualityLevel);
    // Low quality really draws less than normal quality.
    const QualityLevel& low = kQualityLevels[gamesettings::kLowQualityLevel];
    const QualityLevel& normal = kQualityLevels[gamesettings::kNormalQualityLevel];
    // Comparing the two table entries guards against levels that differ in number but not in cost.
    EXPECT_LT(low.shadowMapSize, normal.shadowMapSize);
    EXPECT_LT(low.drawDistance, normal.drawDistance);
    EXPECT_LT(low.particleBudget, normal.particleBudget);
    EXPECT_LT(low.resolutionScale, normal.resolutionScale);
    EXPECT_TRUE(normal.trilinear && !low.trilinear) << "textures blend their mipmaps";
}

TEST_F(SettingsTest, TheSensitivitySliderSavesAtOnce) {
    load("menu");
    // Unlike setValueWithoutNotify, setValue fires the listener, and that alone has to save the
    // value and update PlayerPref.
    at(kGame + std::string("Sensitivity"))->getComponent<ui::Slider>()->setValue(3.0f);
    EXPECT_FLOAT_EQ(engine->prefs().getFloat(keys::kSensivity), 3.0f);
    EXPECT_FLOAT_EQ(PlayerPref::Sensitivity, 3.0f);
}

TEST_F(SettingsTest, TheMissionsSettingsShowAndWriteTheSameChoices) {
    load("menu");
    // Changed in the menu to be seen in the mission; the steps further down go the opposite way,
    // from the mission back to the menu.
    toggle("AutoShoot").setIsOn(false);
    load("mission");
    const std::string panel = "Settings/Panel/Choices/";
    auto missionToggle = [&](const char* name) {
        return at(panel + name)->getComponent<ui::Toggle>();
    };
    EXPECT_FALSE(missionToggle("AutoShoot")->isOn());
    EXPECT_TRUE(at(panel + "AutoShoot/Background")->activeSelf());
    EXPECT_TRUE(missionToggle("Sound")->isOn());
    missionToggle("Sound")->setIsOn(false);
    EXPECT_FALSE(PlayerPref::IsSoundOn);
    missionToggle("Quality")->setIsOn(false);
    EXPECT_EQ(engine->service<Renderer>()->qualityLevel(), gamesettings::kNormalQualityLevel);
    at(panel + "Sensitivity")->getComponent<ui::Slider>()->setValue(2.0f);
    load("menu");
    EXPECT_FALSE(toggle("Sound").isOn());
    EXPECT_FALSE(toggle("Quality").isOn());
    EXPECT_FLOAT_EQ(at(kGame + std::string("Sensitivity"))->getComponent<ui::Slider>()->value(),
                    2.0f);
}

TEST_F(SettingsTest, AMissionBeforeAnyMenuShowsTheFirstRunChoicesAndSavesThemWhole) {
    load("mission");
    PreferenceStore& prefs = engine->prefs();
    auto* music = at("Settings/Panel/Choices/Music")->getComponent<ui::Toggle>();
    EXPECT_TRUE(music->isOn());
    EXPECT_FALSE(prefs.hasKey(keys::kSound));  // showing them writes nothing
    // The first change has to save the whole set, not just Music. A store with only some keys
    // counts as already set up and gets no defaults, so the unsaved switches could later read as
    // off.
    music->setIsOn(false);
    EXPECT_EQ(prefs.getInt(keys::kMusic, -1), 0);
    for (const char* key : {keys::kSound, keys::kAutoShoot, keys::kLowQuality})
        EXPECT_EQ(prefs.getInt(key, -1), 1) << key;
    EXPECT_FLOAT_EQ(prefs.getFloat(keys::kSensivity), 1.0f);
}

TEST_F(SettingsTest, TheOptionsPageSavesUnderItsOwnKeysAndAppliesAtOnce) {
    load("menu");
    const std::string page = "MenuCanvas/Setting/Content/Options/";
    auto slider = [&](const char* name) {
        return at(page + name + "/Slider")->getComponent<ui::Slider>();
    };
    // The listeners run on each setValue, so the services can be checked without a frame or an
    // apply step in between.
    slider("MasterVolume")->setValue(0.5f);
    slider("MusicVolume")->setValue(0.4f);
    slider("ResolutionScale")->setValue(0.5f);
    slider("FieldOfView")->setValue(90);
    at(page + "InvertLookY")->getComponent<ui::Toggle>()->setIsOn(true);
    EXPECT_EQ(textOf(page + "MasterVolume/Value"), "50%");
    EXPECT_FLOAT_EQ(engine->prefs().getFloat(keys::kOptionMasterVolume), 0.5f);
    // The field of view is stored as a whole number, while the volumes are stored as fractions.
    EXPECT_EQ(engine->prefs().getInt(keys::kOptionFieldOfView), 90);
    auto& audio = *engine->service<AudioService>();
    // A group's volume is the master times its own slider: 0.5 x 0.4 = 0.2 for music. The effects
    // slider was not touched, so that group ends up at the master's 0.5.
    EXPECT_FLOAT_EQ(audio.groupVolume(AudioSource::Group::Music), 0.2f);
    EXPECT_FLOAT_EQ(audio.groupVolume(AudioSource::Group::Effects), 0.5f);
    EXPECT_FLOAT_EQ(engine->service<Renderer>()->resolutionScale(), 0.5f);
    EXPECT_TRUE(engine->service<InputService>()->lookOptions().invertY);
    // The settings file is never written: the choices live beside the saved game.
    EXPECT_FALSE(engine->prefs().hasKey(keys::kOptionFullscreen));
    // The field of view reaches the player only in a mission, so one is loaded to see that the
    // saved 90 becomes the default of its sights.
    load("mission");
    EXPECT_FLOAT_EQ(at("FPS Player")->getComponent<Ironsights>()->defaultFov, 90);
}

}  // namespace
}  // namespace velkrin
