#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"
#include "platform/physics/Layers.h"

namespace velkrin {

class MinimapMarker;
class SphereCollider;
class WeaponEffects;

/// A land mine. The mine's body and the trigger sphere around it (a child) both carry this
/// component: something solid stepping into the sphere sets the mine off after a beep, and a
/// shot at the body sets it off at once. The blast deals its full damage to everything it
/// reaches in plain view, however far within its radius (the player too), sets off other
/// mines and explosives, and pushes what it reaches.
class MineExplosion : public Behaviour {
public:
    Ref<WeaponEffects> WeaponEffectsComponent;
    float explosionDamage = 200;
    float damageDelay = 0.2f;
    float blastForce = 15;
    ClipRef explosionFX, beepFx;
    /// The trigger sphere's radius; the blast reaches one and a half times as far.
    float radius = 1;
    /// This instance is the trigger child.
    bool isRadiusCollider = false;
    LayerMask blastMask = layers::kDefaultCastMask;
    /// What the mine settles on when it starts.
    LayerMask initPosMask = layers::kDefaultCastMask;
    bool audioPlayed = false;
    bool triggered = false;
    bool detonated = false;
    Ref<MinimapMarker> MMIcon;

    void start() override;
    void onTriggerEnter(Collider& other) override;
    /// A shot at the mine's body; ignored on the trigger child and once it has gone off.
    void ApplyDamage(float damage);
    void AlignToGround();

private:
    MineExplosion* body();
    SphereCollider* sphere();
    void setOff(bool stepped);
    Routine Detonate();
    void blast(const Vec3& at);
};

}  // namespace velkrin
