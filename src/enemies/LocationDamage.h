#pragma once
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"

namespace velkrin {

class AI;
class MissionEvents;
class Rigidbody;

/// One body part of a full enemy (head, chest, a limb): weighs the player's hits and passes
/// them on to the enemy's health; a kill through it counts under the zone's name.
class LocationDamage : public Behaviour {
public:
    Ref<AI> AIComponent;
    float damageMultiplier = 1;
    float damageForce = 2.75f;
    ClipRef headShot;
    bool headShotState = false;
    float sloMoKillChance = 0;
    float sloMoTime = 0.9f;
    Ref<Object> myTransform;
    Ref<Rigidbody> thisRigidBody;
    std::string ShotArea = "BodyHit";  // "HeadShot" on the head
    Ref<MissionEvents> Ob_GPmanaer;

    void onEnable() override;
    void onCollisionEnter(const Collision& collision) override;

    void ApplyDamage(float damage, const Vec3& attackDir, const Vec3& attackerPos, Object* attacker,
                     bool isPlayer, bool isExplosion);

private:
    void killedThroughZone(const Vec3& attackerPos, bool isExplosion);
};

}  // namespace velkrin
