/*
 * Keeps three copies of the player's settings in step: the preference store, the static PlayerPref
 * mirrors and the running services. The set functions write the mirror and the store;
 * setLowQuality() leaves the renderer alone until applyQuality() is called. Options take a
 * separate path, read by loadOptions() and handed on by applyOptions(), and key bindings are saved
 * as one text per action. applyAtStart() ties these together in the order they need.
 */
#include "state/GameSettings.h"

#include <algorithm>
#include <cctype>

#include "platform/audio/AudioService.h"
#include "platform/core/Engine.h"
#include "platform/input/InputService.h"
#include "platform/input/KeyBindings.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Renderer.h"
#include "platform/window/DisplayModes.h"
#include "state/PlayerPref.h"
#include "state/PrefKeys.h"

namespace velkrin::gamesettings {

namespace {
bool isOn(const PreferenceStore& prefs, const char* key) {
    return prefs.getInt(key) == 1;
}
/// The choices are saved as a whole: the first change on a first run saves the others too.
void saveSwitch(PreferenceStore& prefs, const char* key, bool on) {
    // The defaults must go in first. After the new value they would turn a music choice of off
    // back to on, and after a saved sound key they would not be written at all.
    writeFirstRunDefaults(prefs);
    prefs.setInt(key, on ? 1 : 0);
}
// Tells a switch never saved, which gives the fallback, from one saved as off; a saved value other
// than 1 reads as off.
bool savedFlag(const PreferenceStore& prefs, const char* key, bool fallback) {
    return prefs.hasKey(key) ? prefs.getInt(key) == 1 : fallback;
}
/// Key names match in any letter case.
bool sameKey(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // tolower() needs the unsigned char cast: a negative char other than EOF is undefined.
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}
}  // namespace

bool writeFirstRunDefaults(PreferenceStore& prefs) {
    // The sound key marks the whole set as saved, so existing choices are not overwritten.
    if (prefs.hasKey(keys::kSound)) return false;
    for (const char* key : {keys::kSound, keys::kMusic, keys::kAutoShoot, keys::kLowQuality})
        prefs.setInt(key, 1);
    prefs.setFloat(keys::kSensivity, 1.0f);
    return true;
}

Choices load(const PreferenceStore& prefs) {
    if (!prefs.hasKey(keys::kSound)) return Choices{};  // a first run: the first-run choices
    return {isOn(prefs, keys::kSound), isOn(prefs, keys::kMusic), isOn(prefs, keys::kAutoShoot),
            isOn(prefs, keys::kLowQuality), prefs.getFloat(keys::kSensivity)};
}

void loadIntoPlayerPref(const PreferenceStore& prefs) {
    Choices c = load(prefs);
    PlayerPref::IsSoundOn = c.sound;
    PlayerPref::IsMusicOn = c.music;
    PlayerPref::AutoFire = c.autoShoot;
    PlayerPref::IsQualityLow = c.lowQuality;
    PlayerPref::Sensitivity = c.sensitivity;
}

void setSound(PreferenceStore& prefs, bool on) {
    PlayerPref::IsSoundOn = on;
    saveSwitch(prefs, keys::kSound, on);
}

void setMusic(PreferenceStore& prefs, bool on) {
    PlayerPref::IsMusicOn = on;
    saveSwitch(prefs, keys::kMusic, on);
}

void setAutoShoot(PreferenceStore& prefs, bool on) {
    PlayerPref::AutoFire = on;
    saveSwitch(prefs, keys::kAutoShoot, on);
}

void setLowQuality(PreferenceStore& prefs, bool on) {
    PlayerPref::IsQualityLow = on;
    saveSwitch(prefs, keys::kLowQuality, on);
}

void setSensitivity(PreferenceStore& prefs, float value) {
    PlayerPref::Sensitivity = value;
    writeFirstRunDefaults(prefs);
    prefs.setFloat(keys::kSensivity, value);
}

int qualityLevelFor(bool lowQuality) {
    return lowQuality ? kLowQualityLevel : kNormalQualityLevel;
}

void applyQuality(Engine& engine, bool lowQuality) {
    if (auto* renderer = engine.service<Renderer>())
        renderer->setQualityLevel(qualityLevelFor(lowQuality));
}

Options loadOptions(const PreferenceStore& prefs, const DisplayModes& display) {
    Options o;
    o.masterVolume = prefs.getFloat(keys::kOptionMasterVolume, o.masterVolume);
    o.musicVolume = prefs.getFloat(keys::kOptionMusicVolume, o.musicVolume);
    o.effectsVolume = prefs.getFloat(keys::kOptionEffectsVolume, o.effectsVolume);
    // A saved 120 reads as 100 and a saved 40 as 60.
    o.fieldOfView = std::clamp(prefs.getInt(keys::kOptionFieldOfView, o.fieldOfView),
                               kMinFieldOfView, kMaxFieldOfView);
    o.invertLookY = savedFlag(prefs, keys::kOptionInvertLookY, o.invertLookY);
    o.mouseSensitivity = prefs.getFloat(keys::kOptionMouseSensitivity, o.mouseSensitivity);
    o.padSensitivity = prefs.getFloat(keys::kOptionPadSensitivity, o.padSensitivity);
    o.fullscreen = savedFlag(prefs, keys::kOptionFullscreen, display.fullscreen());
    o.vsync = savedFlag(prefs, keys::kOptionVsync, display.vsync());
    o.resolutionScale = prefs.getFloat(keys::kOptionResolutionScale, o.resolutionScale);
    return o;
}

// Each service may be absent and is then skipped. The field of view isn't handed on here.
void applyOptions(Engine& engine, const Options& o) {
    if (auto* audio = engine.service<AudioService>())
        audio->setPlayerVolumes(o.masterVolume, o.musicVolume, o.effectsVolume);
    if (auto* input = engine.service<InputService>())
        input->setLookOptions({o.mouseSensitivity, o.padSensitivity, o.invertLookY});
    if (auto* renderer = engine.service<Renderer>()) renderer->setResolutionScale(o.resolutionScale);
    if (auto* display = engine.service<DisplayModes>()) {
        // Switched only on a difference, so applying unchanged options leaves the window alone.
        if (display->fullscreen() != o.fullscreen) display->setFullscreen(o.fullscreen);
        if (display->vsync() != o.vsync) display->setVsync(o.vsync);
    }
}

void applySavedBindings(Engine& engine) {
    auto* input = engine.service<InputService>();
    if (!input) return;
    const PreferenceStore& prefs = engine.prefs();
    // Actions without a saved key keep the binding they already have.
    for (const auto& [action, keys] : KeyBindings::defaults())
        if (prefs.hasKey(keys::keyBinding(action)))
            input->bindings().rebind(action, prefs.getString(keys::keyBinding(action)));
}

// With "use" on E and "reload" on R and T, binding "use" to R leaves "reload" on T and E and
// returns "reload".
std::string rebindWithSwap(Engine& engine, const std::string& action, const std::string& key) {
    auto* input = engine.service<InputService>();
    if (!input) return {};
    KeyBindings& bindings = input->bindings();
    PreferenceStore& prefs = engine.prefs();
    // Read before any rebinding; only the first of these keys is handed over.
    std::vector<std::string> mine = bindings.keysFor(action);
    std::string swapped;
    // The loop walks a copy because rebind() changes the bindings the list came from. Should
    // several other actions hold the key, each is rebound and only the last is returned.
    for (const std::string& other : std::vector<std::string>(bindings.actionsFor(key))) {
        if (other == action) continue;
        std::vector<std::string> theirs = bindings.keysFor(other);
        std::erase_if(theirs, [&](const std::string& k) { return sameKey(k, key); });
        if (!mine.empty()) theirs.push_back(mine.front());
        bindings.rebind(other, KeyBindings::joined(theirs));
        prefs.setString(keys::keyBinding(other), KeyBindings::joined(bindings.keysFor(other)));
        swapped = other;
    }
    bindings.rebind(action, key);
    prefs.setString(keys::keyBinding(action), key);
    return swapped;
}

void resetBindings(Engine& engine) {
    auto* input = engine.service<InputService>();
    for (const auto& [action, keys] : KeyBindings::defaults()) {
        // Deleting the saved text matters as much as the rebind, or applySavedBindings() would
        // bring the old keys back at the next start.
        engine.prefs().deleteKey(keys::keyBinding(action));
        if (input) input->bindings().rebind(action, input->bindings().startKeysFor(action));
    }
}

void applyAtStart(Engine& engine) {
    PreferenceStore& prefs = engine.prefs();
    // Defaults come before the load, and the mirrors before applyQuality(), which takes its choice
    // from them. DisplayModes must exist by now, as loadOptions() takes it by reference.
    writeFirstRunDefaults(prefs);
    loadIntoPlayerPref(prefs);
    applyQuality(engine, PlayerPref::IsQualityLow);
    applyOptions(engine, loadOptions(prefs, *engine.service<DisplayModes>()));
    applySavedBindings(engine);
}

}  // namespace velkrin::gamesettings
