/*
 * Fills the options page with two columns of sliders and switches. Each control starts from the
 * saved options, and a change takes one path: write the preference, then load all options again
 * and apply them. The preference store is thus the only link between a control and the services,
 * and no control keeps a setting of its own.
 */
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "content/menu/SettingsPages.h"
#include "content/ui/Theme.h"
#include "platform/core/Engine.h"
#include "platform/window/DisplayModes.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "state/GameSettings.h"
#include "state/PrefKeys.h"

namespace velkrin::content {

namespace {
constexpr float kColumn = 520, kGap = 60, kRow = 92;

// Column 1, row 2 gives the position (580, 184). `height` sets only the control's own size; the
// row step stays 92, so a control should be no taller than that.
Place cell(int column, int row, float height) {
    return Place::at({0, 0}, {column * (kColumn + kGap), row * kRow}, {kColumn, height});
}

/// Re-reads every option and hands it to the services, so a change applies at once.
void applySavedOptions(Engine& engine) {
    // Needs `DisplayModes` to be registered with the engine, as the service pointer is
    // dereferenced directly.
    gamesettings::applyOptions(engine,
                               gamesettings::loadOptions(engine.prefs(), *engine.service<DisplayModes>()));
}

/// How a slider's value reads beside its label.
using Format = std::function<std::string(float)>;
std::string percent(float v) {
    // Rounding keeps the label nearest to the value: 0.746 reads as 75%, where a plain cast would
    // give 74%.
    return std::to_string(int(std::lround(v * 100))) + "%";
}
std::string degrees(float v) {
    // The two escaped bytes are the degree sign in UTF-8.
    return std::to_string(int(std::lround(v))) + "\xC2\xB0";
}
std::string times(float v) {
    char out[16];
    // One decimal is kept, so 1.25 and 1.2 may read alike although the saved values differ.
    // `snprintf` never writes past the buffer.
    std::snprintf(out, sizeof out, "%.1fx", double(v));
    return out;
}

struct SliderSpec {
    const char* name;
    const char* label;
    const char* key;
    float min, max, value;
    // Decides both whether the slider moves in whole steps and whether its key is saved as an int
    // or a float. It has to match the type under which the key is read back.
    bool whole;
    Format format;
};

/// A labelled slider that saves its key (a float, or an int for whole numbers) and applies.
void optionSlider(MenuBuild& b, Object* page, int column, int row, const SliderSpec& spec) {
    Object* box = b.ui.node(spec.name, page, cell(column, row, 80));
    b.ui.text("Label", box, Place::at({0, 0}, {0, 0}, {kColumn - 120, 34}), spec.label,
              TextStyle::of(22, theme::kTextDim, HorizontalAlign::Left));
    ui::Text* value = b.ui.text("Value", box, Place::at({1, 0}, {0, 0}, {120, 34}),
                                spec.format(spec.value),
                                TextStyle::of(22, theme::kText, HorizontalAlign::Right, true));
    ui::Slider* slider = b.ui.slider("Slider", box, Place::at({0, 0}, {0, 40}, {kColumn, 36}),
                                     spec.min, spec.max, spec.value, spec.whole);
    Engine& engine = b.ui.engine();
    // `spec` is captured by copy because callers pass temporaries or elements of a local array.
    // The copy still holds bare `const char*` pointers, so the key's text must outlive the slider.
    slider->onValueChanged.push_back([&engine, spec, value](float v) {
        if (spec.whole)
            engine.prefs().setInt(spec.key, int(std::lround(v)));
        else
            engine.prefs().setFloat(spec.key, v);
        value->text = spec.format(v);
        // Has to come after the preference is written, since it reads the store again and would
        // otherwise apply the old value.
        applySavedOptions(engine);
    });
}

/// A switch that saves its key as 1 or 0 and applies.
void optionToggle(MenuBuild& b, Object* page, int column, int row, const char* name,
                  const char* label, const char* key, bool on) {
    ui::Toggle* t = b.ui.toggle(name, page, cell(column, row, 56), label, on);
    Object* background = t->object().find("Background");  // the off look, as on the game page
    // The background is visible only while the switch is off. It is set once here for the starting
    // state, and the handler below keeps it in step.
    background->setActive(!on);
    Engine& engine = b.ui.engine();
    // `key` is captured as a bare pointer, so its text must outlive the toggle. As with the
    // sliders, the save comes before the apply.
    t->onValueChanged.push_back([&engine, key, background](bool v) {
        background->setActive(!v);
        engine.prefs().setInt(key, v ? 1 : 0);
        applySavedOptions(engine);
    });
}
}  // namespace

void buildOptionsPage(MenuBuild& b, Object* page) {
    Engine& engine = b.ui.engine();
    // Read once to give the controls their starting values; later changes to the store from
    // elsewhere don't move them.
    const gamesettings::Options o = gamesettings::loadOptions(engine.prefs(), *engine.service<DisplayModes>());
    const float fovMin = float(gamesettings::kMinFieldOfView);
    const float fovMax = float(gamesettings::kMaxFieldOfView);
    // Volumes and resolution are stored as fractions and only shown as percentages; the resolution
    // slider stops at 0.5, or 50%. The field of view is the one whole-number option, so it alone
    // is saved as an int.
    const SliderSpec left[] = {
        {"MasterVolume", "MASTER VOLUME", keys::kOptionMasterVolume, 0, 1, o.masterVolume,
         false, percent},
        {"MusicVolume", "MUSIC VOLUME", keys::kOptionMusicVolume, 0, 1, o.musicVolume, false,
         percent},
        {"EffectsVolume", "EFFECTS VOLUME", keys::kOptionEffectsVolume, 0, 1, o.effectsVolume,
         false, percent},
        {"FieldOfView", "FIELD OF VIEW", keys::kOptionFieldOfView, fovMin, fovMax,
         float(o.fieldOfView), true, degrees},
        {"ResolutionScale", "3D RESOLUTION", keys::kOptionResolutionScale, 0.5f, 1,
         o.resolutionScale, false, percent},
    };
    // The array index is also the row, so the order of the entries is the order on the page.
    for (int i = 0; i < int(std::size(left)); ++i) optionSlider(b, page, 0, i, left[i]);
    // Both look speeds are multipliers from 0.2 to 3. The lower end is above zero, so the slider
    // can't turn looking off altogether.
    optionSlider(b, page, 1, 0,
                 {"MouseSensitivity", "MOUSE LOOK SPEED", keys::kOptionMouseSensitivity, 0.2f, 3,
                  o.mouseSensitivity, false, times});
    optionSlider(b, page, 1, 1,
                 {"PadSensitivity", "PAD LOOK SPEED", keys::kOptionPadSensitivity, 0.2f, 3,
                  o.padSensitivity, false, times});
    // The switches continue in rows 2 to 4 below the two sliders, so both columns end on the same
    // row.
    optionToggle(b, page, 1, 2, "InvertLookY", "INVERT LOOK UP / DOWN", keys::kOptionInvertLookY,
                 o.invertLookY);
    optionToggle(b, page, 1, 3, "Fullscreen", "FULL SCREEN", keys::kOptionFullscreen,
                 o.fullscreen);
    optionToggle(b, page, 1, 4, "Vsync", "VSYNC", keys::kOptionVsync, o.vsync);
}

}  // namespace velkrin::content
