#pragma once
#include <memory>

namespace velkrin {
class WeaponHitTargets;
}

namespace velkrin::content {

/// The damage dispatch of every shooter in the game's scenes, the player's guns and the
/// enemies' weapons alike: which components on which layers take a hit.
std::shared_ptr<WeaponHitTargets> makeGameHitTargets();

}  // namespace velkrin::content
