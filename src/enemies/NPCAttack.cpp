/*
 * Turns a call to Fire into a timed burst of ray shots, each with its flash, sound, push and
 * damage. Fire opens the burst by clearing doneShooting; update then repeats the call every frame,
 * and fireRate spaces the shots until the count is reached or the target is lost. FireOneShot
 * picks the aim point, casts the ray and hands what it struck to damageReceiver. It also sets
 * mFlashState, which lateUpdate uses up to show the flash.
 */
#include "enemies/NPCAttack.h"

#include "enemies/AI.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/RenderComponent.h"
#include "player/CameraControl.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/LeanColliderDamage.h"
#include "player/WeaponEffects.h"
#include "player/WeaponHitTargets.h"
#include "state/GameLayers.h"
#include "state/PlayerPref.h"

namespace velkrin {

namespace {
constexpr float kHeardVolume = 0.8f;  // the attack sound's level, whatever the source's volume
constexpr float kFlashShare = 0.33f;  // of fireRate

bool isPlayerLayer(int layer, const Object* player) {
    // Besides the two fixed layers, the layer the player object has at this moment counts too.
    return layer == 11 || layer == 20 || (player && layer == player->layer());
}

bool within(const Object* part, const Object* root) {
    for (const Object* o = part; o; o = o->parent())
        if (o == root) return true;
    return false;
}
}  // namespace

float NPCAttack::now() const {
    return static_cast<float>(engine().time().time);
}

void NPCAttack::onEnable() {
    myTransform = &object();
    if (muzzleFlash) muzzleFlashTransform = &muzzleFlash->object();
    AIComponent = object().getComponent<AI>();
    Object* camera = engine().find("Main Camera");
    auto* control = camera ? camera->getComponent<CameraControl>() : nullptr;
    if (control && control->weaponObj)
        WeaponEffectsComponent = control->weaponObj->getComponent<WeaponEffects>();
    playerObj =
        control && control->playerObj ? control->playerObj.get() : engine().find("FPS Player");
    if (playerObj) FPSWalker = playerObj->getComponent<FPSRigidBodyWalker>();
    if (!aSource) aSource = object().getComponent<AudioSource>();
    // Backdates the last shot by two intervals, to -0.194 at fireRate 0.097, so even at time zero
    // the first shot need not wait and no flash shows.
    shootStartTime = -2 * fireRate;
}

// A call that finds the interval over only clears shooting; the shot comes with the next call.
// update clears the flag before calling, so a burst loses no frame to this.
void NPCAttack::Fire() {
    if (reloading) {
        shooting = false;
    } else if (shooting) {
        if (shootStartTime + fireRate < now()) shooting = false;
    } else {
        FireOneShot();
        shootStartTime = now();
        shooting = true;
        doneShooting = false;
    }
}

void NPCAttack::resetBurst() {
    doneShooting = true;
    shotsFired = 0;
    randBurstState = false;
}

bool NPCAttack::targetStillValid() const {
    const AI* ai = AIComponent.get();
    if (!ai || !ai->target) return false;
    // This comes first because a player target has no TargetAIComponent and would fail the test
    // below.
    if (ai->targetIsPlayer()) return true;
    const AI* other = ai->TargetAIComponent.get();
    return other && other->enabled();
}

void NPCAttack::update() {
    if (shootStartTime + fireRate < now()) shooting = false;
    // burstShots 5 and randomShots 3 give 5 to 7 shots. With both at 0 the limit is 0, so the
    // single shot of the opening call already ends the burst.
    if (doneShooting || shotsFired >= burstShots + randShotsAmt) {
        resetBurst();
        return;
    }
    if (!targetStillValid()) {
        resetBurst();
        return;
    }
    Fire();
    if (!randBurstState) {
        randShotsAmt = randomShots > 0 ? engine().random().range(0, randomShots) : 0;
        randBurstState = true;
    }
}

void NPCAttack::lateUpdate() {
    if (!muzzleFlash) return;
    // The flash lasts a third of the interval, about 0.032 s at fireRate 0.097; mFlashState lets
    // each shot switch it on once.
    if (shootStartTime + kFlashShare * fireRate > now()) {
        if (mFlashState) {
            muzzleFlash->setEnabled(true);
            mFlashState = false;
        }
    } else {
        muzzleFlash->setEnabled(false);
    }
}

Vec3 NPCAttack::aimPoint() {
    const AI& ai = *AIComponent;
    Vec3 aim = ai.lastVisibleTargetPosition;
    if (glm::distance(transform().position(), aim) <= kCloseRange) return aim;
    Random& random = engine().random();
    // Each axis shifts on its own, so at inaccuracy 0.5 the point can move by up to about 0.87.
    for (int axis = 0; axis < 3; ++axis) aim[axis] += random.range(-inaccuracy, inaccuracy);
    return aim;
}

// Skips the shooter's own parts and takes the rest in the order the raycast gave them. The result
// points into hits and is invalid once that list changes.
const RaycastHit* NPCAttack::firstHitOutsideSelf() const {
    for (const RaycastHit& hit : hits)
        if (hit.object && !within(hit.object, &object())) return &hit;
    return nullptr;
}

void NPCAttack::FireOneShot() {
    if (!AIComponent) return;
    const AI& ai = *AIComponent;
    targetPos = aimPoint();
    rayOrigin = transform().position() + math::kUp * ai.eyeHeight;
    Vec3 toTarget = targetPos - rayOrigin;
    float distance = glm::length(toTarget);
    // When eye and aim point coincide there is no direction to normalise, so forward stands in.
    targetDir = distance > 1e-5f ? toTarget / distance : transform().forward();
    if (muzzleFlashTransform && WeaponEffectsComponent)
        WeaponEffectsComponent->BulletTracers(
            targetDir, muzzleFlashTransform->transform().position(), -3, 0, false);
    hitObject = false;
    hits.clear();
    // The ray is only as long as the way to the aim point, so nothing behind that point is struck.
    hits = engine().service<PhysicsWorld>()->raycastAll(rayOrigin, targetDir, distance,
                                                        ai.searchMask, QueryTriggers::Ignore);
    if (const RaycastHit* hit = firstHitOutsideSelf()) {
        hitObject = true;
        RaycastHit struck = *hit;  // the receivers may change the hit list
        // With force 20 and a physics step of 0.02 s the push is 20 / 2 = 10.
        if (struck.rigidbody)
            struck.rigidbody->addForceAtPosition(
                force * targetDir / (engine().time().fixedDeltaTime * 100), struck.point);
        if (struck.collider) damageReceiver(struck);
    }
    playAttackSound();
    ++shotsFired;
    mFlashState = true;
}

void NPCAttack::damageReceiver(const RaycastHit& hit) {
    Object& struck = *hit.object;
    int layer = struck.layer();
    bool player = isPlayerLayer(layer, playerObj.get());
    if (!player && WeaponEffectsComponent)
        WeaponEffectsComponent->ImpactEffects(hit.collider, hit.point, true, isMeleeAttack,
                                              hit.normal);
    damageAmt = engine().random().range(damage, damage + 0.5f);
    // A LeanColliderDamage on the struck part takes the damage alone; an FPSPlayer is looked for
    // only without one.
    if (player) {
        if (auto* lean = struck.getComponent<LeanColliderDamage>())
            lean->ApplyDamage(damageAmt);
        else if (auto* fps = struck.getComponentInParent<FPSPlayer>())
            fps->ApplyDamage(damageAmt, &object(), isMeleeAttack);
    } else if (hitTargets) {
        hitTargets->dispatch({struck, damageAmt, targetDir, rayOrigin, &object(), false});
    }
}

void NPCAttack::playAttackSound() {
    if (!aSource || !firesnd) return;
    aSource->clip = firesnd;
    aSource->pitch = engine().random().range(fireFxRandPitch, 1.0f);
    // Dividing by the source's volume cancels it: at volume 0.5 the scale is 1.6, which gives 0.8.
    // The test also keeps a volume of 0 out of the division.
    if (aSource->volume > 0 && PlayerPref::IsSoundOn)
        aSource->playOneShot(firesnd, kHeardVolume / aSource->volume);
}

}  // namespace velkrin
