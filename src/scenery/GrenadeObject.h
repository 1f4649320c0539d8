#pragma once
#include "player/ThrownCharge.h"

namespace velkrin {

class ExplosiveObject;

/// The fuse of a pooled hand grenade: each throw takes a fresh copy from the pool, which
/// bursts (its `ExplosiveObject` detonates) `fuseTimeAmt` seconds after it was handed out.
/// The grenade of missions 4 and 5 is half as heavy, so the same throw carries it twice as
/// fast.
class GrenadeObject : public ThrownCharge {
public:
    static constexpr float kLightMass = 0.3f;
    static constexpr float kMass = 0.6f;

    float fuseTimeAmt = 2;
    float startTime = 0;
    Ref<ExplosiveObject> ExplosiveObjectComponent;

    void awake() override;
    void onEnable() override;
    void update() override;

    /// Set by the weapon as it throws: the fuse and the blast's damage.
    void Arm(float fuse, float damage) override;
};

}  // namespace velkrin
