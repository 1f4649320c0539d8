#pragma once

namespace velkrin {
class SceneBuild;
}

namespace velkrin::content {

inline constexpr const char* kUiGalleryScene = "uigallery";

/// A screen with every UI widget, icon and animation of the game, for looking at them.
void buildUiGalleryScene(SceneBuild& build);

}  // namespace velkrin::content
