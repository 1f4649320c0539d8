#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"
#include "platform/physics/Layers.h"
#include "state/GameLayers.h"

namespace velkrin {

class AI;
class MinimapMarker;
class RemoveBody;
class Rigidbody;

/// The health of a full enemy and its death: a ragdoll in place, an animated death, or
/// replacement by a separate dead model. A kill is reported once to the mission.
class CharacterDamage : public Behaviour {
public:
    std::vector<std::function<void()>> onDie;
    Ref<AI> AIComponent;
    Ref<RemoveBody> RemoveBodyComponent;
    float hitPoints = 100;
    float initialHitPoints = 100;
    float attackForce = 2.75f;
    std::string gunItem;  // template of the dropped gun
    Ref<Object> gunObj;   // the gun in the enemy's hand
    Ref<Object> gunInst;
    std::vector<Ref<Rigidbody>> bodies;
    bool ragdollActive = false;
    bool ragdollState = false;
    std::string deadReplacement;  // template of the dead model
    Ref<Object> dead;
    ClipRef dieSound;
    bool notParent = false;
    bool removeBody = false;
    float bodyStayTime = 15;
    float gunStayTime = -1;  // not positive: the dropped gun stays
    float sloMoDeathChance = 0;
    bool sloMoBackstab = true;
    float sloMoDeathTime = 0.9f;
    float sloMoBackstabTime = 0.9f;
    Vec3 attackerPos2{0};
    Vec3 attackDir2{0};
    Ref<Object> myTransform;
    bool explosionCheck = false;
    LayerMask raymask = layers::bit(layers::kBodyPart);
    bool DoNotUsetRegdoll = false;
    bool IsUseRandomAnimation = false;
    Ref<MinimapMarker> MMIcon;
    /// A hostage this enemy holds: its death counts toward freeing it.
    Ref<Object> Hostage;

    void onEnable() override;
    void update() override;

    void ApplyDamage(float damage, const Vec3& attackDir, const Vec3& attackerPos, Object* attacker,
                     bool isPlayer, bool isExplosion, Rigidbody* hitBody = nullptr,
                     float bodyForce = 0);
    /// Explosions call this first, so that an enemy they kill always falls as a ragdoll.
    void SetRagdollAnimation();
    void setpowerbar();
    static void CopyTransformsRecurse(Object& src, Object& dst);

private:
    void turnOnAttacker(Object* attacker, bool isPlayer);
    void loseHitPoints(float damage);
    void deathSequence(bool isPlayer, Rigidbody* hitBody, float bodyForce);
    void Die();
    void RagDollDie(Rigidbody* hitBody, float bodyForce);
    void dieAnimated();
    void leaveRegistries();
    void enableRemoveBody();
    void pushDeadModel();
    void makeBonesKinematic();
    void makeBonesPhysical();
    void dropGun();
    void bulletTime(float seconds);
    Routine ApplyForce(Ref<Rigidbody> body);
    Vec3 explosionPush(float minForce, float maxForce);
};

}  // namespace velkrin
