#pragma once

namespace velkrin {

class Engine;

/// Names of the mission scene's objects that several behaviours look up.
/// The canvas of the player's controls: put away through the briefing and the intro's
/// fly-over, out while the player plays, put away again for the end cut-scene.
inline constexpr const char* kTouchCanvas = "Canves fps";
/// The HUD panel (clock, balances, pause and shop buttons): put away through the intro,
/// brought out with the playing environment, put away again for the end cut-scene.
inline constexpr const char* kMenuMain = "Menu";
/// The player's own canvas (the hit marker): put away with the player for the end cut-scene.
inline constexpr const char* kPlayerHud = "PlayerHud";

/// Shows or hides the object of that name, active or not, when the scene has one.
void showIfThere(Engine& engine, const char* name, bool shown);

}  // namespace velkrin
