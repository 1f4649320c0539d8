#pragma once
#include <memory>

namespace velkrin {
class WeaponHitTargets;
}

namespace velkrin::content {

/// The damage dispatch of the player's weapons in the game's scenes: which components on
/// which layers take a weapon's hit.
std::shared_ptr<WeaponHitTargets> makeGameHitTargets();

}  // namespace velkrin::content
