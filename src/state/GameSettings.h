#pragma once
#include <string>

namespace velkrin {

class Engine;
class PreferenceStore;
class DisplayModes;

/// The one place that reads, writes and applies the player's settings, for the menu's
/// settings panel and the mission's alike, so a choice made in one is what the other shows.
namespace gamesettings {

/// The four switches and the look slider of the settings panels, as saved.
struct Choices {
    bool sound = true;
    bool music = true;
    bool autoShoot = true;
    bool lowQuality = true;
    float sensitivity = 1;
};

/// On the first run ("sound" missing) writes every switch on and the sensitivity 1.0;
/// true when it wrote them.
bool writeFirstRunDefaults(PreferenceStore& prefs);
/// The saved choices; a store without them (a first run) reads as the first-run choices.
Choices load(const PreferenceStore& prefs);
/// Copies the saved choices into `PlayerPref`'s mirrors, where the missions read them.
void loadIntoPlayerPref(const PreferenceStore& prefs);

/// Each saves its key and sets its `PlayerPref` mirror; on a first run the other choices
/// are saved with it, so a store never holds half of them.
void setSound(PreferenceStore& prefs, bool on);
void setMusic(PreferenceStore& prefs, bool on);
void setAutoShoot(PreferenceStore& prefs, bool on);
void setLowQuality(PreferenceStore& prefs, bool on);
void setSensitivity(PreferenceStore& prefs, float value);

/// The renderer's quality level for low and for normal quality; the saved choice at start
/// and the switch use the same mapping. Low draws no shadows, at 0.6 of the resolution,
/// with 0.4 of the particles, 80 m of draw distance, two point lights and textures read
/// from their nearest mipmap; normal draws 1024-texel shadows, at full resolution, with
/// every particle, 200 m, four lights and textures blended between their mipmaps.
inline constexpr int kLowQualityLevel = 1;
inline constexpr int kNormalQualityLevel = 4;
int qualityLevelFor(bool lowQuality);
void applyQuality(Engine& engine, bool lowQuality);

/// The desktop and pad options beside the switches.
struct Options {
    float masterVolume = 1;
    float musicVolume = 1;
    float effectsVolume = 1;
    int fieldOfView = 75;  // degrees, 60..100
    bool invertLookY = false;
    float mouseSensitivity = 1;
    float padSensitivity = 1;
    bool fullscreen = false;  // until chosen: the settings file's
    bool vsync = true;        // likewise
    float resolutionScale = 1;
};
inline constexpr int kMinFieldOfView = 60;
inline constexpr int kMaxFieldOfView = 100;
/// The saved options; one never chosen is the default (fullscreen and vsync: the display's
/// choices, which start from the deployment's settings file).
Options loadOptions(const PreferenceStore& prefs, const DisplayModes& display);
/// Hands the options to the audio, input, renderer and display services.
void applyOptions(Engine& engine, const Options& options);

/// Binds each action the player has rebound to its saved keys.
void applySavedBindings(Engine& engine);
/// Binds `action` to `key`; an action that had the key gets the keys `action` had (a swap).
/// Both are saved. Returns the action that was swapped, or an empty text.
std::string rebindWithSwap(Engine& engine, const std::string& action, const std::string& key);
/// Every action back to the keys the game started with; the saved bindings are deleted.
void resetBindings(Engine& engine);

/// What every start does before the first scene: the first-run choices when there are none
/// yet, then the saved choices, quality, options and bindings.
void applyAtStart(Engine& engine);

}  // namespace gamesettings
}  // namespace velkrin
