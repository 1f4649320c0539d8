#pragma once
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"

namespace velkrin {

class Animator;
class FPSPlayer;
class NavAgent;

/// A simple zombie. It hunts the player on the navigation surface (a fresh path every half
/// second) and strikes once when the player is within reach. Its health is one counter: a hurt reaction while
/// it lasts, then a random death animation and the body gone 3 s later.
class AI_For_Zombie : public Behaviour {
public:
    Ref<Object> Target;
    Ref<NavAgent> nav;
    Ref<Animator> anim;
    float Zombie_power = 100;
    bool Is_zombie_kill = false;
    Ref<FPSPlayer> fpsplayer;
    ClipRef acHurt;
    ClipRef acDeath;
    std::string behavior = "SeeTarget";
    float TargetDistance = 0;
    bool is_play_hurtsound = false;

    /// Seconds it waits before it sets off; templates vary it from copy to copy, so that a
    /// crowd placed at once does not move in lock-step.
    float startDelay = 0;
    /// The ground speeds at which the walk and run clips' feet do not slide; above
    /// `runAbove` metres per second it runs.
    float walkAnimSpeed = 0.7f;
    float runAnimSpeed = 3.8f;
    float runAbove = 2.2f;

    static constexpr float kReach = 2.0f;
    static constexpr float kStrikeDamage = 10;

    void awake() override;
    void start() override;
    void update() override;
    void onCollisionEnter(const Collision& collision) override;
    void ApplyDemange(float demage);
    /// The single strike: 10 damage to the player, as a melee hit.
    void Hit();

private:
    Routine setOffOncePlaying();
    void setOff();
    bool playerWithinReach() const;
    void animateWalk();
    std::string gait_ = "Idle";
    void hurt();
    void die();
    bool canPlaySound() const;
};

}  // namespace velkrin
