#pragma once

namespace velkrin {

/// Names of the mission scene's objects that several behaviours look up.
/// The canvas of the player's controls: shown while the player plays, hidden by the intro's
/// fly-over and the end cut-scene.
inline constexpr const char* kTouchCanvas = "Canves fps";
/// The playing menu the intro hides.
inline constexpr const char* kMenuMain = "Menu_main";

}  // namespace velkrin
