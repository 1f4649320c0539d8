#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin {

class FPSPlayer;

/// A hazard volume (fire, steam): whatever stays inside is hurt, the player and characters
/// alike, at most once every `delay` seconds. The delay is the zone's, shared by all inside.
class DamageZone : public Behaviour {
public:
    float damage = 1.0f;
    float delay = 1.75f;
    /// When the zone may hurt next, in game seconds.
    float damageTime = 0;
    Ref<FPSPlayer> FPSPlayerComponent;

    void onTriggerStay(Collider& other) override;
};

}  // namespace velkrin
