#pragma once
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"

namespace velkrin {

class WeaponBehavior;
class WeaponEffects;
class WeaponHitTargets;

/// A pooled hand grenade in flight: its fuse burns, then it bursts, hurting what stands
/// within `radius` (less the farther away) and going back to the pool.
class ThrownGrenade : public Behaviour {
public:
    float radius = 7;
    int poolIndex = 0;
    float damage = 0;
    ClipRef explosionSound;
    Ref<Object> camera;
    Ref<WeaponEffects> effects;
    std::shared_ptr<const WeaponHitTargets> hitTargets;

    /// Starts the fuse of a grenade just thrown by `weapon`.
    void Light(float fuse, const WeaponBehavior& weapon);
    void Explode();
};

}  // namespace velkrin
