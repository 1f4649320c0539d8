#pragma once
#include "content/ui/UiFactory.h"

namespace velkrin::content {

/// The four switches and the look slider that the menu's and the mission's settings panels
/// both show: "Sound", "Music", "Quality", "AutoShoot" and "Sensitivity" below `parent`.
struct SettingsSwitches {
    ui::Toggle* sound;
    ui::Toggle* music;
    ui::Toggle* quality;
    ui::Toggle* autoShoot;
    ui::Slider* sensitivity;
};
/// Laid out in two columns across `width` reference pixels from the parent's top.
SettingsSwitches buildSettingsSwitches(UiFactory& ui, Object* parent, float width);

/// The look slider's range (the look turns by 4 plus this per unit of input).
inline constexpr float kMinSensitivity = 0.1f;
inline constexpr float kMaxSensitivity = 5.0f;

}  // namespace velkrin::content
