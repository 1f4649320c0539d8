/*
 * Lays out four toggles in a grid of two by two with a labelled slider beneath, and returns the
 * handles. Every control starts at a fixed value with no callback attached, so loading and storing
 * settings is left to the caller.
 */
#include "content/ui/SettingsSwitches.h"

#include "content/ui/Theme.h"
#include "platform/ui/Slider.h"

namespace velkrin::content {

SettingsSwitches buildSettingsSwitches(UiFactory& ui, Object* parent, float width) {
    constexpr float kRow = 64, kGap = 22;
    // Two columns share the width left by one gap: a width of 600 gives 289 each, with the second
    // starting at 311.
    const float column = (width - kGap) / 2;
    auto at = [&](int col, int row) {
        return Place::at({0, 0}, {col * (column + kGap), row * (kRow + kGap)}, {column, kRow});
    };
    SettingsSwitches s{};
    s.sound = ui.toggle("Sound", parent, at(0, 0), "SOUND EFFECTS", false);
    s.music = ui.toggle("Music", parent, at(1, 0), "MUSIC", false);
    s.quality = ui.toggle("Quality", parent, at(0, 1), "LOW QUALITY", false);
    s.autoShoot = ui.toggle("AutoShoot", parent, at(1, 1), "AUTO-SHOOT", false);
    // Below both rows: 2 * 86 + 10 = 182. The slider follows at 226 and ends at 266.
    const float sliderY = 2 * (kRow + kGap) + 10;
    ui.text("SensitivityLabel", parent, Place::at({0, 0}, {0, sliderY}, {width, 36}),
            "LOOK SENSITIVITY (TOUCH)",
            TextStyle::of(24, theme::kTextDim, HorizontalAlign::Left));
    s.sensitivity = ui.slider("Sensitivity", parent,
                              Place::at({0, 0}, {0, sliderY + 44}, {width, 40}), kMinSensitivity,
                              kMaxSensitivity, 1.0f);
    return s;
}

}  // namespace velkrin::content
