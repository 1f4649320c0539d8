#pragma once
#include <string>

#include "platform/core/Behaviour.h"

namespace velkrin {

class Animator;
class AudioSource;

/// The villain of an intro: he laughs at 4 s and threatens at 10 s; when the player's view
/// comes within 6 m he strikes once, the view is jolted a second later and the zombies he
/// rules are gone 10 s after the strike.
class EvilLaughing3level : public Behaviour {
public:
    static constexpr float kLaughAt = 4;
    static constexpr float kThreatAt = 10;
    static constexpr float kStrikeRange = 6;
    static constexpr float kShakeDelay = 1;
    static constexpr float kZombiesStay = 10;
    static constexpr float kShakeDegrees = 100;
    static constexpr float kShakeSeconds = 1.5f;

    Ref<AudioSource> asEvilLaughing, asIWillKillYou, asAttack;
    std::string behavior = "SeeTarget";
    float TargetDistance = 0;
    /// The player's camera ("Main Camera" when none is set).
    Ref<Object> Target;
    /// The zombies of the scene, removed with the villain's strike.
    Ref<Object> AllZombie;

    void start() override;
    void update() override;
    void Shakecamera();
    /// Silences the villain and removes his zombies at once.
    void KillAllZombie();

private:
    void strike();
};

}  // namespace velkrin
