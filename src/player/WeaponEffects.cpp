/*
 * Sorts a hit by the tag of the struck object and lets that surface pick the effect object, the
 * sound list and the decal pool ids. ImpactEffects and BulletMarks are separate entry points that
 * each do the tag lookup themselves, so one can run without the other. ImpactEffects leaves its
 * choices in member fields, and EmitRotatedParticle reads rotateParticle from there, so that flag
 * must be set before particles are emitted. BulletTracers and ExplosionEffect use no surface: they
 * move shared emitters into place and emit at once.
 */
#include "player/WeaponEffects.h"

#include <array>
#include <cmath>
#include <string>
#include <unordered_map>

#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/FadeOutDecals.h"
#include "player/PlayAudioAtPos.h"
#include "player/PlayerWeapons.h"
#include "player/VornObjectPool.h"
#include "player/WeaponBehavior.h"
#include "state/PlayerPref.h"

namespace velkrin {

namespace {

// The rate is used as the size of one burst, rounded to the nearest whole number: 12.5 gives 13,
// and anything below 0.5 gives no particles.
int emissionCount(const ParticleSystem& ps) {
    return static_cast<int>(std::lround(ps.emissionRate));
}

// Layers 9 and 13 refuse marks whatever the tag; on other layers the tag decides.
bool takesNoMark(const Object& target) {
    static const std::array<std::string_view, 5> kTags = {"NoHitMark", "PickUp", "Flesh", "Usable",
                                                          "Water"};
    if (target.layer() == 9 || target.layer() == 13) return true;
    for (std::string_view tag : kTags)
        if (target.tag() == tag) return true;
    return false;
}

// Works per component, so (2, 1, 4) gives (0.5, 1, 0.25). No component may be zero.
Vec3 inverse(const Vec3& scale) {
    return Vec3(1) / scale;
}

}  // namespace

// Tags must match exactly, including case; any other tag becomes Other. The keys view string
// literals, so they stay valid for as long as the static map does.
WeaponEffects::Surface WeaponEffects::surfaceOf(std::string_view tag) {
    static const std::unordered_map<std::string_view, Surface> kSurfaces = {
        {"Dirt", Surface::Dirt},   {"Metal", Surface::Metal}, {"Wood", Surface::Wood},
        {"Water", Surface::Water}, {"Glass", Surface::Glass}, {"Flesh", Surface::Flesh},
        {"Stone", Surface::Stone}};
    auto it = kSurfaces.find(tag);
    return it == kSurfaces.end() ? Surface::Other : it->second;
}

Object* WeaponEffects::impactFor(Surface surface) const {
    switch (surface) {
        case Surface::Dirt:
            return dirtImpact.get();
        case Surface::Wood:
            return woodImpact.get();
        case Surface::Water:
            return waterImpact.get();
        case Surface::Glass:
            return glassImpact.get();
        case Surface::Flesh:
            return fleshImpact.get();
        case Surface::Stone:
            return stoneImpact.get();
        // Metal and Other share the metal effect here, whereas the sound and mark lookups send
        // Other to their default and dirt lists.
        default:
            return metalImpact.get();
    }
}

const std::vector<ClipRef>& WeaponEffects::soundsFor(Surface surface, bool melee) const {
    switch (surface) {
        case Surface::Metal:
            return melee ? metalImpactSoundsMelee : metalImpactSounds;
        case Surface::Wood:
            return melee ? woodImpactSoundsMelee : woodImpactSounds;
        // Water and glass have a single list each, so a melee hit sounds the same as a shot.
        case Surface::Water:
            return waterImpactSounds;
        case Surface::Glass:
            return glassImpactSounds;
        case Surface::Flesh:
            return melee ? fleshImpactSoundsMelee : fleshImpactSounds;
        case Surface::Stone:
            return melee ? stoneImpactSoundsMelee : stoneImpactSounds;
        default:
            return melee ? defaultImpactSoundsMelee : defaultImpactSounds;
    }
}

const std::vector<int>& WeaponEffects::marksFor(Surface surface, bool melee) const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::vector<int> kNone;
    switch (surface) {
        case Surface::Metal:
            return melee ? metalMarksMeleeID : metalMarksID;
        case Surface::Wood:
            return melee ? woodMarksMeleeID : woodMarksID;
        case Surface::Water:
        case Surface::Flesh:
            return kNone;
        case Surface::Glass:
            return glassMarksID;
        // Stone has no melee marks of its own and borrows the dirt ones.
        case Surface::Stone:
            return melee ? dirtMarksMeleeID : stoneMarksID;
        default:
            return melee ? dirtMarksMeleeID : dirtMarksID;
    }
}

// Order matters: NPC and melee hits play at full volume before the weapon's settings count, and a
// projectileCount above 1 gives 0.2 even for a semi-automatic weapon.
float WeaponEffects::volumeForShot(bool npcAttack, bool meleeAttack) const {
    WeaponBehavior* weapon = PlayerWeaponsComponent
                                 ? PlayerWeaponsComponent->CurrentWeaponBehaviorComponent.get()
                                 : nullptr;
    if (npcAttack || meleeAttack || !weapon || weapon->meleeActive) return 1;
    if (weapon->projectileCount > 1) return 0.2f;
    return weapon->semiAuto ? 1.0f : 0.8f;
}

bool WeaponEffects::ImpactEffects(Collider* hitcol, const Vec3& hitPoint, bool NpcAttack,
                                  bool meleeAttack, const Vec3& rayNormal) {
    Surface surface = surfaceOf(hitcol ? std::string_view(hitcol->object().tag()) : "");
    impactObj = impactFor(surface);
    // Set before the emit loop below, which reads it through EmitRotatedParticle. For water,
    // glass, flesh and Other the emitters keep the rotation they already have.
    rotateParticle = surface == Surface::Dirt || surface == Surface::Metal ||
                     surface == Surface::Wood || surface == Surface::Stone;
    const std::vector<ClipRef>& sounds = soundsFor(surface, meleeAttack);
    if (!sounds.empty() && sounds.front())
        hitSound = sounds[engine().random().range(0, static_cast<int>(sounds.size()))];
    if (impactObj) {
        impactObj->setActive(true);
        impactObj->transform().setPosition(hitPoint);
        // Only direct children emit; a particle system on the effect object itself is not
        // triggered here.
        for (int i = 0; i < impactObj->childCount(); ++i)
            if (auto* ps = impactObj->child(i)->getComponent<ParticleSystem>())
                EmitRotatedParticle(*ps, rayNormal);
    }
    hitVolumeAmt = volumeForShot(NpcAttack, meleeAttack);
    // The setting mutes the sound alone; the particles have already been emitted.
    if (PlayerPref::IsSoundOn)
        PlayAudioAtPos::PlayClipAt(hitSound, hitPoint, hitVolumeAmt, 1, 1, 3, 500);
    return true;
}

// A zero direction cannot be normalized, so it skips the turn but still emits.
void WeaponEffects::EmitRotatedParticle(ParticleSystem& ps, const Vec3& direction) {
    // The emitter throws its particles in a cone about its forward: aiming it along the
    // surface normal sends the fresh ones off the surface.
    if (rotateParticle && glm::length(direction) > 0)
        ps.transform().setRotation(math::lookRotation(glm::normalize(direction)));
    ps.emit(emissionCount(ps));
}

void WeaponEffects::BulletMarks(const RaycastHit& hit, bool meleeAttack) {
    if (!hit.collider || !hit.object || takesNoMark(*hit.object)) return;
    const std::vector<int>& marks = marksFor(surfaceOf(hit.object->tag()), meleeAttack);
    VornObjectPool* pool = VornObjectPool::instance();
    if (marks.empty() || !pool) return;
    markObjID = marks[engine().random().range(0, static_cast<int>(marks.size()))];
    // The 0.025 offset along the normal keeps the mark from lying in the same plane as the
    // surface.
    Object* holder =
        pool->SpawnPooledObj(markObjID, hit.point + hit.normal * 0.025f, Quat(1, 0, 0, 0));
    // The pooled object is a holder whose first child is the visible decal, so a holder without
    // children is left as spawned.
    if (holder && holder->childCount() > 0) placeDecal(*holder, hit, meleeAttack);
}

// The holder follows the target and cancels its scale, while the decal beneath carries the mark's
// own tilt, size and spin.
void WeaponEffects::placeDecal(Object& holder, const RaycastHit& hit, bool meleeAttack) {
    Object* decal = holder.child(0);
    if (auto* fade = decal->getComponent<FadeOutDecals>()) fade->InitializeDecal();
    // Detached while the holder is reparented, scaled and turned, so none of that acts on the
    // decal. It rejoins once the holder is settled.
    decal->setParent(nullptr);
    // Shortest turn that takes the decal's up axis onto the surface normal; both vectors must have
    // unit length.
    decal->transform().setRotation(glm::rotation(math::kUp, glm::normalize(hit.normal)));
    Vec3 decalScale = decal->transform().localScale();

    Object& target = *hit.object;
    holder.setParent(&target);
    holder.transform().setLocalScale(Vec3(1));
    holder.transform().setRotation(target.transform().rotation());
    // A target scaled (2, 1, 1) gives the holder (0.5, 1, 1), and the product is 1 on each axis.
    // The parent's scale is considered only when the target's own scale is exactly 1.
    const Vec3& own = target.transform().localScale();
    if (own != Vec3(1))
        holder.transform().setLocalScale(inverse(own));
    else if (Object* parent = target.parent();
             parent && parent->transform().localScale() != Vec3(1))
        holder.transform().setLocalScale(inverse(parent->transform().localScale()));
    decal->setParent(&holder);
    Random& rng = engine().random();
    if (!meleeAttack) {
        // One random value goes to both x and z, so a decal of scale 1 stays square at between
        // 0.75 and 1.25. Y, which points along the normal, is untouched.
        float r = rng.range(-0.25f, 0.25f);
        decalScale.x += r;
        decalScale.z += r;
    }
    decal->transform().setLocalScale(decalScale);
    int spin = meleeAttack ? rng.range(-70, 70) : rng.range(-50, 50);
    Quat turn = math::angleAxis(static_cast<float>(spin), glm::normalize(hit.normal));
    // Multiplying the turn on the left applies it after the tilt, about the normal itself, so the
    // decal spins in place and stays flat on the surface.
    decal->transform().setRotation(turn * decal->transform().rotation());
}

// The walker's holdingBreath picks the branch for NPC shots too, and the bubbles ignore isPlayer.
// Firing along +z from the origin with distances 2 and 1 puts a tracer at z = 2, but bubbles at z
// = -1, behind the start.
void WeaponEffects::BulletTracers(const Vec3& direction, const Vec3& position, float tracerDist,
                                  float tracerDistSwim, bool isPlayer) {
    bool underWater = FPSWalkerComponent && FPSWalkerComponent->holdingBreath;
    // Normalizing a zero vector would give NaN, so forward stands in for it.
    Vec3 dir = glm::length(direction) > 0 ? glm::normalize(direction) : math::kForward;
    if (!underWater) {
        ParticleSystem* tracer = isPlayer ? playerTracerParticles.get() : npcTracerParticles.get();
        if (!tracer) return;
        tracer->transform().setPositionAndRotation(position + dir * tracerDist,
                                                   math::lookRotation(dir));
        tracer->emit(emissionCount(*tracer));
        return;
    }
    if (!bubbleParticles) return;
    bubbleParticles->transform().setPositionAndRotation(position - dir * tracerDistSwim,
                                                        math::lookRotation(dir));
    bubbleParticles->emit(emissionCount(*bubbleParticles));
}

// Unlike ImpactEffects, this leaves the child emitters' rotations alone, so the burst keeps its
// authored directions.
void WeaponEffects::ExplosionEffect(const Vec3& position) {
    if (!explosion) return;
    explosion->setActive(true);
    explosion->transform().setPosition(position);
    for (int i = 0; i < explosion->childCount(); ++i)
        if (auto* ps = explosion->child(i)->getComponent<ParticleSystem>())
            ps->emit(emissionCount(*ps));
}

}  // namespace velkrin
