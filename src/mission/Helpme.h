#pragma once
#include <string>

#include "platform/core/Behaviour.h"

namespace velkrin {

class Animator;
class AudioSource;
class NavAgent;

/// A survivor in an intro: seen from the player's view, a voice over the fly-over at 0.5 s,
/// then "please help me" and talking at 9 s; at 11 s (or at once when the fly-over is
/// skipped) the survivor runs for `Target`, and is gone 30 s after the start.
class Helpme : public Behaviour {
public:
    static constexpr float kFlyVoiceAt = 0.5f;
    static constexpr float kPleaAt = 9;
    static constexpr float kRunAt = 11;
    static constexpr float kLifetime = 30;
    static constexpr float kNearRange = 6;

    /// Where the survivor runs to.
    Ref<Object> Target;
    Ref<NavAgent> agr;
    Ref<AudioSource> asFlycamera, asPleaseHelpme;
    float TargetDistance = 0;
    std::string behavior = "SeeTarget";
    /// The intro is seen from the player's camera.
    bool IsFirstPerson = false;
    Ref<Animator> anim;
    bool isSetTarget = false;

    void start() override;
    void update() override;
    void Talkanimation();
    void setDestination();
};

}  // namespace velkrin
