#pragma once
#include "content/menu/MenuBuild.h"

// The pages of the settings panel beside its first one (the game's four switches and the
// look slider, in SettingsPanel.cpp).
namespace velkrin::content {

/// "Options": volumes, field of view, look, window and 3D resolution, vsync. Each change
/// is saved under the game's own option keys and applied at once.
void buildOptionsPage(MenuBuild& b, Object* page);
/// "Controls": every action with its keys and pad buttons; a row rebinds its action.
void buildControlsPage(MenuBuild& b, Object* page);

}  // namespace velkrin::content
