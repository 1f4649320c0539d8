#pragma once
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"
#include "platform/physics/RaycastHit.h"

namespace velkrin {

class AI;
class AudioSource;
class FPSRigidBodyWalker;
class RenderComponent;
class WeaponEffects;
class WeaponHitTargets;

/// The weapon of a full enemy, a bite or a blow as much as a gun. Its AI starts an attack;
/// a shot is a ray from the enemy's eye toward the aim point that damages the player,
/// another character or a prop, pushes what it hits and leaves an impact. While the AI
/// still has a valid target, a burst goes on every `fireRate` seconds.
class NPCAttack : public Behaviour {
public:
    Ref<AI> AIComponent;
    Ref<WeaponEffects> WeaponEffectsComponent;
    Ref<FPSRigidBodyWalker> FPSWalker;
    Ref<Object> playerObj;
    Ref<Object> myTransform;
    Vec3 targetPos{0};
    float inaccuracy = 0.5f;  // random offset per axis of the aim point beyond close range
    float fireRate = 0.097f;
    int burstShots = 0;
    int randomShots = 0;  // extra shots per burst: up to this many, less one
    float force = 20;
    float damage = 10;
    bool isMeleeAttack = false;
    float damageAmt = 0;
    bool doneShooting = true;
    int shotsFired = 0;
    bool randBurstState = false;
    int randShotsAmt = 0;
    bool shooting = false;
    bool reloading = false;
    bool mFlashState = false;
    Vec3 rayOrigin{0};
    Vec3 targetDir{0};
    std::vector<RaycastHit> hits;
    bool hitObject = false;
    Ref<RenderComponent> muzzleFlash;
    Ref<Object> muzzleFlashTransform;
    ClipRef firesnd;
    float fireFxRandPitch = 0.86f;
    Ref<AudioSource> aSource;
    float shootStartTime = 0;
    /// What a shot does to anything but the player: the hit table every shooter uses.
    std::shared_ptr<const WeaponHitTargets> hitTargets;

    /// Within this distance the aim point is exact.
    static constexpr float kCloseRange = 2.5f;

    void onEnable() override;
    void update() override;
    void lateUpdate() override;

    /// One shot, unless the last is less than `fireRate` ago.
    void Fire();
    void FireOneShot();

private:
    Vec3 aimPoint();
    bool targetStillValid() const;
    void resetBurst();
    const RaycastHit* firstHitOutsideSelf() const;
    void damageReceiver(const RaycastHit& hit);
    void playAttackSound();
    float now() const;
};

}  // namespace velkrin
