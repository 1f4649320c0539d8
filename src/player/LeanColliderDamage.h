#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin {

class FPSPlayer;

/// On the player's lean node: a hit on the body leaning out from cover hurts the player.
class LeanColliderDamage : public Behaviour {
public:
    Ref<FPSPlayer> FPSPlayerComponent;  // found above the node when not set

    void ApplyDamage(float damage);
};

}  // namespace velkrin
