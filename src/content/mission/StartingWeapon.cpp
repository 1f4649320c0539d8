#include "content/mission/StartingWeapon.h"

#include "state/PlayerPref.h"

namespace velkrin::content {

// Shop gun n is weapon n + 2 of the inventory.
void StartingWeapon::start() { drawWeapon(rig, PlayerPref::primarygun + 2); }

}  // namespace velkrin::content
