/*
 * Turns hits on a character into lost health, retaliation and one of three deaths. ApplyDamage may
 * first point the AI at the attacker, then subtracts health, and at zero calls deathSequence,
 * which picks Die, dieAnimated or RagDollDie from the number of rigid bodies and the ragdoll
 * flags. The hit's direction, origin and explosion flag are stored in fields before that, because
 * the code that pushes the body reads them there. RagDollDie only requests the ragdoll; update
 * carries out the switch when ragdollActive and ragdollState call for it.
 */
#include "enemies/CharacterDamage.h"

#include <algorithm>

#include "enemies/AI.h"
#include "enemies/DeathAnimation.h"
#include "enemies/FacingtoCanera.h"
#include "enemies/Hostage.h"
#include "enemies/NPCAttack.h"
#include "enemies/NPCSpawner.h"
#include "enemies/RemoveBody.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/minimap/MinimapMarker.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/RenderComponent.h"
#include "player/FPSPlayer.h"
#include "player/PlayAudioAtPos.h"
#include "state/MissionEvents.h"
#include "state/PlayerPref.h"

namespace velkrin {

namespace {

constexpr float kRetaliateBelow = 0.65f;  // share of health left under which a hit is answered
constexpr float kBackstabFactor = 32;
constexpr const char* kChestBone = "Torso";

FacingtoCanera* healthBar(Object& root) {
    Object* bar = root.find("powerbar/redbar");
    return bar ? bar->getComponent<FacingtoCanera>() : nullptr;
}

Object* playerObject(Engine& e) {
    return e.find("FPS Player");
}

CapsuleCollider* playerCapsule(Engine& e) {
    Object* player = playerObject(e);
    return player ? player->getComponentInChildren<CapsuleCollider>() : nullptr;
}

// Two positions that coincide give a zero vector, and so no push, instead of a division by zero.
Vec3 unitOrZero(const Vec3& v) {
    float length = glm::length(v);
    return length > 1e-6f ? v / length : Vec3(0);
}

FPSPlayer* fpsPlayer(Engine& e) {
    Object* player = playerObject(e);
    return player ? player->getComponent<FPSPlayer>() : nullptr;
}

}  // namespace

void CharacterDamage::onEnable() {
    // Draws such as 1, 5 or 97 pass, so roughly one character in four will die by animation
    // instead of as a ragdoll. The draw is repeated at each enable.
    if (IsUseRandomAnimation) DoNotUsetRegdoll = engine().random().range(0, 100) % 4 == 1;
    myTransform = &object();
    RemoveBodyComponent = object().getComponent<RemoveBody>();
    if (removeBody && RemoveBodyComponent) RemoveBodyComponent->setEnabled(false);
    if (!AIComponent) AIComponent = object().getComponent<AI>();
    // This is the full health that ApplyDamage divides by, so enabling a wounded character again
    // makes its current health the new full share.
    initialHitPoints = hitPoints;
    // Without clearing, a second enable would list every body twice and could lift a single body
    // over the two-body limit for ragdolls.
    bodies.clear();
    for (Rigidbody* body : object().getComponentsInChildren<Rigidbody>(true))
        bodies.push_back(body);
    if (FacingtoCanera* bar = healthBar(object())) {
        bar->TotalPoint = hitPoints;
        setpowerbar();
    }
}

void CharacterDamage::setpowerbar() {
    if (FacingtoCanera* bar = healthBar(object())) bar->powerbarset(hitPoints);
}

void CharacterDamage::SetRagdollAnimation() {
    // Cancels the random draw made in onEnable; a flag set by hand, without the random option, is
    // left as it is.
    if (IsUseRandomAnimation) DoNotUsetRegdoll = false;
}

void CharacterDamage::ApplyDamage(float damage, const Vec3& attackDir, const Vec3& attackerPos,
                                  Object* attacker, bool isPlayer, bool isExplosion,
                                  Rigidbody* hitBody, float bodyForce) {
    setpowerbar();
    // Hits on a dead character stop here, which keeps the onDie hooks and the kill report from
    // running twice.
    if (hitPoints <= 0) return;
    AI* ai = AIComponent.get();
    // The share is measured before this hit is subtracted. With 100 points, a first hit of 40 sees
    // 1.0 and goes unanswered; the next one sees 0.6 and turns the AI on its attacker. Once
    // damaged is set, later hits do not change the target here.
    if (ai && !ai->damaged && !ai->huntPlayer && hitPoints / initialHitPoints < kRetaliateBelow &&
        attacker && !isExplosion)
        turnOnAttacker(attacker, isPlayer);
    loseHitPoints(damage);
    setpowerbar();  // shows this hit, not only the one before it
    attackDir2 = attackDir;
    attackerPos2 = attackerPos;
    explosionCheck = isExplosion;
    if (ai) ai->attackedTime = static_cast<float>(engine().time().time);
    if (hitPoints <= 0) deathSequence(isPlayer, hitBody, bodyForce);
}

void CharacterDamage::turnOnAttacker(Object* attacker, bool isPlayer) {
    AI& ai = *AIComponent;
    if (isPlayer) {
        if (ai.ignoreFriendlyFire) return;
        ai.target = playerObject(engine());
        ai.targetEyeHeight = ai.playerAimHeight();
        // From here on friendlyToPlayer is false, even for a character of faction 1.
        ai.playerAttacked = true;
        ai.TargetAIComponent = nullptr;
        ai.damaged = true;
        return;
    }
    AI* other = attacker->getComponent<AI>();
    // An attacker without an AI, or of the same faction, leaves damaged unset, so a later hit from
    // someone else can still be answered.
    if (!other || other->factionNum == ai.factionNum) return;
    ai.target = attacker;
    ai.TargetAIComponent = other;
    ai.targetEyeHeight = other->eyeHeight;
    ai.damaged = true;
}

void CharacterDamage::loseHitPoints(float damage) {
    AI* ai = AIComponent.get();
    FPSPlayer* player = fpsPlayer(engine());
    // Plain damage is tried first, so the backstab factor and its slow motion apply only to a blow
    // that would not kill by itself. With 100 points and 10 damage, a backstab takes 320 and
    // leaves -220, which deathSequence sets back to 0.
    if (hitPoints - damage <= 0) {
        hitPoints = 0;
    } else if (ai && ai->playerIsBehind && player && player->meleeAttackActive) {
        hitPoints -= kBackstabFactor * damage;
        if (sloMoBackstab) bulletTime(sloMoBackstabTime);
    } else {
        hitPoints -= damage;
    }
    // The cast drops the fraction: a character with 0.5 points left is alive although power reads
    // 0.
    if (ai) ai->power = static_cast<int>(std::max(hitPoints, 0.0f));
}

void CharacterDamage::deathSequence(bool isPlayer, Rigidbody* hitBody, float bodyForce) {
    hitPoints = 0;  // a backstab may overshoot
    for (auto& hook : onDie) hook();
    AI* ai = AIComponent.get();
    if (ai && ai->vocalFx) ai->vocalFx->stop();
    if (engine().random().value() <= sloMoDeathChance && isPlayer) bulletTime(sloMoDeathTime);
    // A ragdoll needs at least two bodies, the same limit update uses. With fewer, Die does the
    // whole job and swaps in deadReplacement if one is named.
    if (bodies.size() < 2) {
        Die();
    } else if (DoNotUsetRegdoll) {
        dieAnimated();
    } else if (!ragdollActive) {
        RagDollDie(hitBody, bodyForce);
    }
    if (PlayerPref::is_apply_chang && MMIcon) {
        MMIcon->hide();
        // The object is fetched while the marker still exists, because it is destroyed on the next
        // line and its object a second later.
        Object* icon = &MMIcon->object();
        MMIcon->destroyImmediate();
        engine().destroy(icon, 1);
    }
    object().setName("Deadbody");
    reportKill(engine(),
               isPlayer ? glm::distance(attackerPos2, object().transform().position()) : 0);
    setpowerbar();
    // Inside this class the plain name Hostage means the field, so the type has to be written
    // velkrin::Hostage.
    if (Hostage)
        if (auto* captive = Hostage->getComponent<velkrin::Hostage>()) captive->Rescue_hostage();
}

void CharacterDamage::bulletTime(float seconds) {
    if (FPSPlayer* player = fpsPlayer(engine())) player->ActivateBulletTime(seconds);
}

void CharacterDamage::leaveRegistries() {
    AI* ai = AIComponent.get();
    if (!ai) return;
    ai->unregister();
    if (ai->spawned && ai->NPCSpawnerComponent) ai->NPCSpawnerComponent->UnregisterSpawnedNPC(ai);
}

void CharacterDamage::enableRemoveBody() {
    // After Die has created a replacement, this component belongs to the replacement and no longer
    // to the character.
    if (!RemoveBodyComponent) return;
    RemoveBodyComponent->setEnabled(removeBody);
    if (removeBody) RemoveBodyComponent->bodyStayTime = bodyStayTime;
}

void CharacterDamage::dieAnimated() {
    // Die comes first so that the AI's routines and agent are stopped before the death animation
    // starts.
    Die();
    AI* ai = AIComponent.get();
    Animator* animator = ai ? ai->AnimatorComponent.get() : nullptr;
    if (animator)
        playDeathState(*animator, engine().random().range(0, 100) % 2 == 1 ? "death_1" : "death_2");
    enableRemoveBody();
}

void CharacterDamage::Die() {
    hitPoints = 0;
    setpowerbar();
    if (dieSound && PlayerPref::IsSoundOn) {
        PlayAudioAtPos::PlayClipAt(dieSound, transform().position(), 1, 1, 1, 1, 500);
        if (auto* own = object().getComponent<AudioSource>()) own->playOneShot(dieSound);
    }
    leaveRegistries();
    if (AI* ai = AIComponent.get()) {
        if (ai->agent) ai->agent->stop();
        ai->stopAllRoutines();
    }
    // Without a replacement the original object stays in the level, and dieAnimated can go on to
    // animate it.
    if (deadReplacement.empty()) return;
    dead = engine().instantiate(deadReplacement, transform().position(), transform().rotation());
    if (!dead) return;
    RemoveBodyComponent = dead->getComponent<RemoveBody>();
    CopyTransformsRecurse(object(), *dead);
    // The player's capsule passes through the dead model instead of being blocked by it.
    if (CapsuleCollider* capsule = playerCapsule(engine()))
        for (Collider* c : dead->getComponentsInChildren<Collider>(true))
            engine().service<PhysicsWorld>()->ignoreCollision(*c, *capsule);
    pushDeadModel();
    enableRemoveBody();
    // With notParent set and a parent present, the parent is destroyed in place of this object.
    Object* gone = notParent && object().parent() ? object().parent() : &object();
    engine().destroy(gone);
}

void CharacterDamage::pushDeadModel() {
    auto* world = engine().service<PhysicsWorld>();
    if (attackDir2.x != 0) {
        auto hit = world->sphereCast(attackerPos2, 0.2f, attackDir2, 750, raymask);
        // The first rigid body the sphere meets takes the whole push, and the fallback below is
        // skipped.
        if (hit && hit->rigidbody) {
            hit->rigidbody->addForce(attackDir2 * 10.0f, ForceMode::Impulse);
            return;
        }
    }
    Vec3 position = transform().position();
    // An explosion pushes every body, each with its own random strength; any other death pushes
    // only the one named by kChestBone, away from the attacker.
    for (Rigidbody* body : dead->getComponentsInChildren<Rigidbody>(true)) {
        if (explosionCheck)
            body->addForce(explosionPush(4.5f, 7.5f), ForceMode::Impulse);
        else if (body->object().name() == kChestBone)
            body->addForce(unitOrZero(position - attackerPos2) * 10.0f, ForceMode::Impulse);
    }
}

Vec3 CharacterDamage::explosionPush(float minForce, float maxForce) {
    // Lowering the origin by 2.5 tilts the push upwards: a blast 2.5 away at the same height
    // throws the body at 45 degrees.
    Vec3 from = attackerPos2 - math::kUp * 2.5f;
    return unitOrZero(transform().position() - from) * engine().random().range(minForce, maxForce);
}

void CharacterDamage::RagDollDie(Rigidbody* hitBody, float bodyForce) {
    (void)bodyForce;
    if (dieSound && PlayerPref::IsSoundOn)
        if (auto* own = object().getComponent<AudioSource>()) own->playOneShot(dieSound);
    leaveRegistries();
    ragdollActive = true;
    if (AI* ai = AIComponent.get()) {
        if (ai->AnimatorComponent) ai->AnimatorComponent->setEnabled(false);
        if (NPCAttack* attack = ai->NPCAttackComponent.get()) {
            if (attack->muzzleFlash) attack->muzzleFlash->setEnabled(false);
            attack->setEnabled(false);
        }
        ai->stopAllRoutines();
        if (ai->agent) ai->agent->setEnabled(false);
        ai->setEnabled(false);
    }
    startRoutine("ApplyForce", ApplyForce(hitBody));
    enableRemoveBody();
}

Routine CharacterDamage::ApplyForce(Ref<Rigidbody> body) {
    // A kinematic body does not respond to forces, so the wait gives update time to free the bones
    // first.
    co_await wait(0.02);
    if (!explosionCheck) {
        if (body) body->addForce(attackDir2 * attackForce, ForceMode::Impulse);
        co_return;
    }
    for (auto& bone : bodies)
        if (bone) bone->addForce(explosionPush(2.5f, 4.5f), ForceMode::Impulse);
}

void CharacterDamage::update() {
    if (bodies.size() < 2) return;
    // Each branch flips ragdollState, so it runs once per change of ragdollActive. The first pass
    // freezes the bones for animation; a death then frees them and drops the gun. Clearing
    // ragdollActive afterwards would freeze them again, show the held gun and remove the dropped
    // one.
    if (!ragdollActive && !ragdollState) {
        makeBonesKinematic();
        if (gunObj) gunObj->setActive(true);
        if (gunInst) engine().destroy(gunInst.get());
        ragdollState = true;
    } else if (ragdollActive && ragdollState) {
        makeBonesPhysical();
        dropGun();
        ragdollState = false;
    }
}

void CharacterDamage::makeBonesKinematic() {
    for (auto& bone : bodies)
        if (bone) bone->setKinematic(true);
}

void CharacterDamage::makeBonesPhysical() {
    AI* ai = AIComponent.get();
    if (ai && ai->AnimatorComponent) ai->AnimatorComponent->setEnabled(false);
    auto* world = engine().service<PhysicsWorld>();
    if (ai) {
        Object* player = playerObject(engine());
        CapsuleCollider* capsule = playerCapsule(engine());
        // Collisions between the character's own colliders are switched back on, so the limbs do
        // not fall through each other, while contact with the player's capsule is switched off.
        // Each pair is visited twice with the same value.
        for (auto& a : ai->colliders) {
            if (!a) continue;
            for (auto& b : ai->colliders)
                if (b && a.get() != b.get()) world->ignoreCollision(*a, *b, false);
            if (capsule && player && player->activeInHierarchy())
                world->ignoreCollision(*a, *capsule);
        }
    }
    for (auto& bone : bodies) {
        if (!bone) continue;
        bone->setKinematic(false);
        // A sleeping body would hang in its pose until something touched it.
        bone->wakeUp();
    }
}

void CharacterDamage::dropGun() {
    if (!gunObj) return;
    gunObj->setActive(false);
    if (gunItem.empty()) return;
    const Transform& gun = gunObj->transform();
    Quat turned = gun.rotation() * math::fromEuler({0, 180, 180});
    Vec3 at = gun.position() + transform().forward() * 0.35f;
    gunInst = engine().instantiate(gunItem, at, turned);
    // With a gunStayTime of zero or less no removal is scheduled here, and the gun stays on the
    // ground.
    if (gunInst && gunStayTime > 0) engine().destroy(gunInst.get(), gunStayTime);
}

void CharacterDamage::CopyTransformsRecurse(Object& src, Object& dst) {
    // The parent is placed before its children, because moving it later would carry them away from
    // the poses just copied. A child whose name is not found in the source keeps its own pose,
    // along with everything below it.
    dst.transform().setPositionAndRotation(src.transform().position(), src.transform().rotation());
    for (int i = 0; i < dst.childCount(); ++i) {
        Object* child = dst.child(i);
        if (Object* match = src.find(child->name())) CopyTransformsRecurse(*match, *child);
    }
}

}  // namespace velkrin
