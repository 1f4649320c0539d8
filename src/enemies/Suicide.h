#pragma once
#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"

namespace velkrin {

class Animator;
class AudioSource;
class NavAgent;

/// The suicide bomber: a zombie in an explosive vest that walks at the player with a light
/// that blinks and a beep that quickens as it nears. Within 30 m it warns the player once;
/// within 3 m the vest goes off and takes the player with it. Shot before that, the vest
/// goes off where the bomber stands: its blast hurts what is near it (the player too, if
/// close), the bomber counts as a kill and the mission goes on.
class Suicide : public Behaviour {
public:
    std::string behavior = "default";
    Ref<Object> Target;  // the player; found by name when not set
    Ref<Animator> anim;
    /// Sets off the vest's charge where the bomber stands (the explosive's blast).
    std::function<void()> exp_obj;
    bool is_suiciderNearbyShow = false;
    bool isDead = false;
    float playerDistance = 0;

    Ref<NavAgent> nav;
    Ref<AudioSource> beep;
    Ref<Object> blinkLight;
    /// The blast's reach and its damage at the centre; the player takes less the farther
    /// away, nothing beyond the radius.
    float blastRadius = 7;
    float blastDamage = 200;

    static constexpr float kWarnDistance = 30;
    static constexpr float kReachDistance = 3;
    /// Seconds between beeps at the warning distance and at the reach.
    static constexpr float kSlowBeep = 1.0f;
    static constexpr float kFastBeep = 0.15f;

    void start() override;
    void update() override;
    /// The bomber reached the player: the player dies in the explosion.
    void Attack();
    /// A shot set the vest off where the bomber stands.
    void Shot(float shotDistance);
    /// Seconds between two beeps at `distance` from the player.
    static float beepInterval(float distance);

private:
    Routine walkAtPlayer();
    void beepAndBlink();
    void explodeHere();
    float untilBeep_ = 0;
    float blinkLeft_ = 0;
};

}  // namespace velkrin
