/*
 * Forwards a hit on one body part to the CharacterDamage reached through the AI, and compares its
 * health before and after to see whether the player's hit killed. Such a kill is counted under
 * ShotArea and may bring a head shot sound and slow motion. Contacts between body parts are
 * handled separately, by switching off collisions with an enemy whose AI is disabled.
 */
#include "enemies/LocationDamage.h"

#include "enemies/AI.h"
#include "enemies/CharacterDamage.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "player/FPSPlayer.h"
#include "player/PlayAudioAtPos.h"
#include "state/MissionEvents.h"
#include "state/PlayerPref.h"

namespace velkrin {

namespace {
constexpr float kHeadShotSoundRange = 500000;
}

void LocationDamage::onEnable() {
    if (PlayerPref::is_apply_chang) Ob_GPmanaer = missionEvents(engine());
    myTransform = &object();
    thisRigidBody = object().getComponent<Rigidbody>();
    // Cleared on each enable, so an enemy switched on again can play its head shot sound once
    // more.
    headShotState = false;
}

void LocationDamage::ApplyDamage(float damage, const Vec3& attackDir, const Vec3& attackerPos,
                                 Object* attacker, bool isPlayer, bool isExplosion) {
    CharacterDamage* owner = AIComponent ? AIComponent->CharacterDamageComponent.get() : nullptr;
    if (!owner) {
        log::warn(
            "<color=red>LocationDamage:</color> NPC body part hit without reference to its "
            "main AI script component, please set reference in inspector.");
        return;
    }
    // Damage from other shooters goes through unweighted, and their kills count for no zone.
    if (!isPlayer) {
        owner->ApplyDamage(damage, attackDir, attackerPos, attacker, false, isExplosion,
                           thisRigidBody.get(), damageForce);
        return;
    }
    // Only the hit that kills counts for the zone: later pellets on the same body do not.
    bool wasAlive = owner->hitPoints > 0;
    // A hit of 40 with a multiplier of 2.5 is passed on as 100; the body and force go along for
    // use at death.
    owner->ApplyDamage(damage * damageMultiplier, attackDir, attackerPos, attacker, true,
                       isExplosion, thisRigidBody.get(), damageForce);
    if (wasAlive && owner->hitPoints <= 0) killedThroughZone(attackerPos, isExplosion);
}

void LocationDamage::killedThroughZone(const Vec3& attackerPos, bool isExplosion) {
    Vec3 here = transform().position();
    if (headShot && !headShotState && glm::distance(here, attackerPos) < kHeadShotSoundRange &&
        !isExplosion) {
        PlayAudioAtPos::PlayClipAt(headShot, here, 0.6f, 0, 1, 1, 500);
        if (engine().random().value() <= sloMoKillChance)
            if (Object* player = engine().find("FPS Player"))
                if (auto* fps = player->getComponent<FPSPlayer>())
                    fps->ActivateBulletTime(sloMoTime);
        headShotState = true;
    }
    // Outside the sound's condition, so kills by explosion and through parts without a headShot
    // clip are counted too.
    if (Ob_GPmanaer) Ob_GPmanaer->SaveTotalHeadShoot(ShotArea);
}

// Acts only when this AI is enabled and the other part's is not; ignoring the pair keeps later
// contacts from obstructing the active enemy.
void LocationDamage::onCollisionEnter(const Collision& collision) {
    if (!AIComponent || !AIComponent->enabled() || !collision.collider) return;
    auto* other = collision.collider->object().getComponent<LocationDamage>();
    if (!other || !other->AIComponent || other->AIComponent->enabled()) return;
    auto* mine = object().getComponent<Collider>();
    if (mine) engine().service<PhysicsWorld>()->ignoreCollision(*mine, *collision.collider);
}

}  // namespace velkrin
