/*
 * Runs a mine as two cooperating instances of one component: the trigger child detects who steps
 * in and passes it on to the body, which owns the detonation. A step and a shot both go through
 * `setOff`, which latches the body and starts `Detonate`; `triggered` then decides on which side
 * of the delay the effect and sound fall. The blast is applied after the delay in both cases, and
 * the object is destroyed shortly afterwards.
 */
#include "scenery/MineExplosion.h"

#include <set>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "player/FPSPlayer.h"
#include "player/PlayAudioAtPos.h"
#include "player/WeaponEffects.h"
#include "scenery/BlastTargets.h"
#include "scenery/ObjectiveMarker.h"
#include "state/GameLayers.h"

namespace velkrin {

namespace {
constexpr float kGroundProbe = 2;
constexpr float kReachOfRadius = 1.5f;
}  // namespace

void MineExplosion::start() {
    // The trigger child must not align itself: its place comes from the body.
    if (isRadiusCollider) return;
    if (!WeaponEffectsComponent)
        WeaponEffectsComponent = engine().findObjectOfType<WeaponEffects>();
    // The sphere's own size replaces the field, and `blast` derives its reach from it.
    if (SphereCollider* s = sphere()) radius = s->radius();
    AlignToGround();
}

void MineExplosion::AlignToGround() {
    auto* physics = engine().service<PhysicsWorld>();
    // Starting half a unit up lets a mine set slightly into the ground still find the surface; the
    // probe of 2 then reaches 1.5 below the mine.
    Vec3 from = transform().position() + Vec3(0, 0.5f, 0);
    // The mine's own colliders are not the ground.
    for (const RaycastHit& hit :
         physics->raycastAll(from, {0, -1, 0}, kGroundProbe, initPosMask, QueryTriggers::Ignore)) {
        if (hit.object == &object() || hit.object->parent() == &object()) continue;
        // The tilt is multiplied on the left, so it acts in world space and keeps the turn the
        // mine was placed with.
        transform().setRotation(glm::rotation(Vec3(0, 1, 0), glm::normalize(hit.normal)) *
                                transform().rotation());
        transform().setPosition(hit.point);
        return;
    }
}

MineExplosion* MineExplosion::body() {
    if (!isRadiusCollider) return this;
    Object* parent = object().parent();
    return parent ? parent->getComponent<MineExplosion>() : nullptr;
}

SphereCollider* MineExplosion::sphere() {
    // Looks at direct children only and takes the first trigger sphere.
    for (int i = 0; i < object().childCount(); ++i)
        if (auto* s = object().child(i)->getComponent<SphereCollider>(); s && s->isTrigger())
            return s;
    return nullptr;
}

void MineExplosion::onTriggerEnter(Collider& other) {
    if (!isRadiusCollider || other.isTrigger() || detonated) return;
    Object& entering = other.object();
    // Scenery without a rigidbody does not set the mine off.
    bool solid = entering.getComponentInParent<FPSPlayer>() ||
                 entering.layer() == layers::kBodyPart || other.attachedRigidbody();
    MineExplosion* mine = body();
    if (!solid || !mine || mine->detonated) return;
    // Latches the trigger child; `setOff` latches the body, which has a flag of its own.
    detonated = true;
    mine->setOff(true);
}

void MineExplosion::ApplyDamage(float) {
    if (isRadiusCollider || detonated) return;
    setOff(false);
}

void MineExplosion::setOff(bool stepped) {
    detonated = true;
    triggered = stepped;
    if (SphereCollider* s = sphere()) s->setEnabled(false);
    startRoutine("Detonate", Detonate());
}

Routine MineExplosion::Detonate() {
    Vec3 at = transform().position();
    // A step beeps and waits before the explosion shows; a shot shows it at once and waits only
    // before the damage.
    if (triggered) {
        PlayAudioAtPos::PlayClipAt(beepFx, at, 1);
        co_await wait(damageDelay);
    }
    if (WeaponEffectsComponent) WeaponEffectsComponent->ExplosionEffect(at);
    removeObjectiveMarker(MMIcon, object());
    for (MeshRenderer* r : object().getComponentsInChildren<MeshRenderer>(true))
        r->setEnabled(false);
    float scale = engine().time().timeScale;
    PlayAudioAtPos::PlayClipAt(explosionFX, at, 1, 1, engine().random().range(0.75f * scale, scale),
                               6);
    audioPlayed = true;
    if (!triggered) co_await wait(damageDelay);
    blast(at);
    if (auto* box = object().getComponent<BoxCollider>()) box->setEnabled(false);
    engine().destroy(&object(), 0.2f);
}

void MineExplosion::blast(const Vec3& at) {
    auto* physics = engine().service<PhysicsWorld>();
    // A trigger radius of 2 gives a reach of 3 and a limit of 6 for the view test.
    float reach = kReachOfRadius * radius;
    std::set<Rigidbody*> pushed;
    std::set<FPSPlayer*> hurt;  // a player of several colliders is hurt once
    for (Collider* target : physics->overlapSphere(at, reach, blastMask, QueryTriggers::Ignore)) {
        Object& hit = target->object();
        if (&hit == &object() || hit.parent() == &object() ||
            !blast::inPlainView(object(), at, *target, blastMask, 2 * reach))
            continue;
        if (auto* player = hit.getComponentInParent<FPSPlayer>()) {
            if (hurt.insert(player).second) player->ApplyDamage(explosionDamage, nullptr, false);
        } else {
            blast::damage(hit, explosionDamage, at, nullptr, false);
        }
        // The push is given the plain radius, not the longer reach used for damage.
        blast::push(*target, blastForce, at, radius, pushed);
    }
}

}  // namespace velkrin
