#pragma once
#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"
#include "platform/physics/Layers.h"

namespace velkrin {

class AudioSource;
class Collider;
class WeaponEffects;

/// Something that bursts once its hit points are gone: an explosive barrel, a hand grenade.
/// The blast hurts and pushes what stands in its radius in plain view (less the farther away),
/// sets off other explosives and mines, breaks crates, drops hanging props, strips the
/// player's armor, and the object goes away (or back to its pool) once its sound has finished.
class ExplosiveObject : public Behaviour {
public:
    Ref<WeaponEffects> WeaponEffectsComponent;
    float hitPoints = 100;
    float initialHitPoints = 100;
    float explosionDamage = 200;
    float damageDelay = 0.2f;
    float explosionDamageAmt = 0;
    float blastForce = 15;
    float radius = 7;
    /// What the blast reaches, and what shields from it.
    LayerMask blastMask = layers::kDefaultCastMask;
    LayerMask obstructionMask = layers::kDefaultCastMask;
    bool detonated = false;
    bool audioPlayed = false;
    /// The pool entry this object returns to; 0 when it is not pooled.
    int objectPoolIndex = 0;
    Ref<AudioSource> aSource;

    void start() override;

    void ApplyDamage(float damage);
    /// A barrel set off by a script: the damage of a blast.
    void ExplosionBarral() { ApplyDamage(200); }
    void ResetExplosiveObject();

private:
    Routine Detonate();
    Routine DetectDestroyed();
    void blast(const Vec3& at);
    void affect(Collider& target, float amount, const Vec3& at);
    void showMesh(bool visible);
    bool soundPlaying() const;
};

}  // namespace velkrin
