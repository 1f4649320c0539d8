#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin {

class GP_manager;

/// The player's hit points: damage (with the shop's armor), healing and death, each change
/// reported to the mission controller.
class FPSPlayer : public Behaviour {
public:
    float hitPoints = 100;
    float maximumHitPoints = 200;
    bool invulnerable = false;
    bool showHpUnderZero = true;
    /// Set by the weapon in hand while it is a melee weapon or swinging (backstabs).
    bool meleeAttackActive = false;
    /// Game speed during bullet time.
    float bulletTimeScale = 0.35f;
    bool zoomed = false;
    bool showAmmo = true;
    bool bulletTimeActive = false;
    /// When the player's shots last hurt something (the hit marker shows after it).
    float hitTime = -10;

    void start() override;

    /// While armor is switched on nothing is lost; its first hit starts the armor's time.
    void ApplyDamage(float damage, Object* attacker = nullptr, bool isMeleeAttack = false);
    /// Heals up to `maximumHitPoints`, then clamps to 100.
    void HealPlayer(float amount);
    /// The hit marker: a shot of the player's damaged something.
    void UpdateHitTime();
    bool dead() const { return dead_; }
    /// Slows the game for `duration` real seconds; a pause in between is left alone.
    void ActivateBulletTime(float duration);

private:
    GP_manager* controller() const;
    void Die();
    Routine bulletTime(float duration);
    bool dead_ = false;
};

}  // namespace velkrin
