#pragma once
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"
#include "platform/physics/RaycastHit.h"

namespace velkrin {

class Collider;
class FPSRigidBodyWalker;
class ParticleSystem;
class PlayerWeapons;

/// The visible and audible side of hits, shared by the player's weapons, the enemies' guns and
/// the explosives: impact particles and sounds by the surface that was hit, bullet-hole decals
/// from the object pool, tracers (bubbles under water) and explosion particles. The impact
/// effects are single objects moved to each new hit; nothing is made while a mission runs.
class WeaponEffects : public Behaviour {
public:
    enum class Surface { Dirt, Metal, Wood, Water, Glass, Flesh, Stone, Other };
    /// The surface of a hit object, told by its tag.
    static Surface surfaceOf(std::string_view tag);

    Ref<Object> dirtImpact, metalImpact, woodImpact, waterImpact, glassImpact, fleshImpact,
        stoneImpact, explosion;
    Ref<ParticleSystem> npcTracerParticles, playerTracerParticles, bubbleParticles;
    std::vector<int> dirtMarksID, metalMarksID, woodMarksID, glassMarksID, stoneMarksID;
    std::vector<int> dirtMarksMeleeID, metalMarksMeleeID, woodMarksMeleeID;
    std::vector<ClipRef> defaultImpactSounds, metalImpactSounds, woodImpactSounds,
        waterImpactSounds, glassImpactSounds, fleshImpactSounds, stoneImpactSounds;
    std::vector<ClipRef> defaultImpactSoundsMelee, metalImpactSoundsMelee, woodImpactSoundsMelee,
        fleshImpactSoundsMelee, stoneImpactSoundsMelee;

    ClipRef hitSound;
    float hitVolumeAmt = 1;
    Ref<Object> impactObj;
    int markObjID = -1;
    bool rotateParticle = false;

    Ref<PlayerWeapons> PlayerWeaponsComponent;
    Ref<FPSRigidBodyWalker> FPSWalkerComponent;

    /// Impact particles and sound at a hit; always true.
    bool ImpactEffects(Collider* hitcol, const Vec3& hitPoint, bool NpcAttack, bool meleeAttack,
                       const Vec3& rayNormal);
    /// A bullet hole (or a melee mark) at a ray hit, riding on what was hit.
    void BulletMarks(const RaycastHit& hit, bool meleeAttack);
    void BulletTracers(const Vec3& direction, const Vec3& position, float tracerDist,
                       float tracerDistSwim, bool isPlayer);
    void ExplosionEffect(const Vec3& position);
    void EmitRotatedParticle(ParticleSystem& ps, const Vec3& direction);

private:
    Object* impactFor(Surface surface) const;
    const std::vector<ClipRef>& soundsFor(Surface surface, bool melee) const;
    const std::vector<int>& marksFor(Surface surface, bool melee) const;
    float volumeForShot(bool npcAttack, bool meleeAttack) const;
    void placeDecal(Object& holder, const RaycastHit& hit, bool meleeAttack);
};

}  // namespace velkrin
