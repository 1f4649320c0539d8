#pragma once
#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace velkrin {

/// On a level's "PlayerPosition": the view limits and the first look angle of the player.
class PlayerAngle : public Component {
public:
    float minimumX = -60;
    float maximumX = 60;
    Vec3 PlayerLookRation{0, 0, 0};  // y: the heading the player starts with
};

}  // namespace velkrin
