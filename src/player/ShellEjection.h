#pragma once
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"

namespace velkrin {

class FPSPlayer;
class FPSRigidBodyWalker;
class PlayerWeapons;
class Rigidbody;
class WeaponBehavior;

/// On an ejected shell: rides with the weapon for a moment, flies free with a spin, makes one
/// landing sound and goes back to the pool after `shellDuration` seconds.
class ShellEjection : public Behaviour {
public:
    bool parentState = true;
    bool soundState = true;
    float shellRotateUp = 0.25f;
    float shellRotateSide = 0.25f;
    int shellDuration = 5;
    int poolIndex = 0;
    float startTime = 0;
    float shellRemovalTime = 0;
    float rotateAmt = 0.1f;
    bool dzAiming = false;
    std::vector<ClipRef> shellSounds;
    Ref<FPSPlayer> FPSPlayerComponent;
    Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    Ref<PlayerWeapons> PlayerWeaponsComponent;
    Ref<Rigidbody> RigidbodyComponent;

    void awake() override;
    void update() override;
    void onCollisionEnter(const Collision& collision) override;
    /// Called by the weapon that ejected the shell, after placing it.
    void InitializeShell(const WeaponBehavior& weapon);

private:
    Routine release();
    bool dueForRelease(float elapsed) const;
};

}  // namespace velkrin
