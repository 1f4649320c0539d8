#pragma once
#include "platform/physics/Layers.h"

/// The game's layers and the masks built from them, in one table. The engine knows only
/// layer numbers; the game gives them these names.
namespace velkrin::layers {

inline constexpr int kWorld = 0;
// kIgnoreRaycast (2) comes from the engine.
/// The player's capsule and the view model (drawn by the weapon camera only).
inline constexpr int kPlayer = 8;
/// Pickups: the player's capsule passes through them, the use ray sees them.
inline constexpr int kPickup = 10;
/// Clickable signs of a scene: a hit on a scene button loads a scene.
inline constexpr int kSceneButton = 11;
inline constexpr int kWorldButton = 12;
/// The enemies' hit boxes, one per body part.
inline constexpr int kBodyPart = 13;
/// The full-screen fade between levels.
inline constexpr int kFade = 14;
inline constexpr int kWater = 18;
/// What the scope view leaves out.
inline constexpr int kScopeHidden = 22;
/// Suicide bombers: a shot sets the vest off.
inline constexpr int kSuicide = 23;
/// Hostages: a shot kills them (and loses the mission); blasts pass them by.
inline constexpr int kHostage = 24;

/// Bullets pass through the player (8, and 11 and 20 in a mission), the view model and the
/// scope view, and what ignores rays.
inline constexpr LayerMask kBulletMask =
    kAll & ~mask({kIgnoreRaycast, kPlayer, 11, kFade, 20, kScopeHidden});
/// A blast reaches the player's capsule too (it strips the armor), but not the view model.
inline constexpr LayerMask kBlastMask = kAll & ~mask({kIgnoreRaycast, kFade, kScopeHidden});

}  // namespace velkrin::layers
