#pragma once
#include <string>

#include "platform/core/Behaviour.h"

namespace velkrin {

class AudioSource;
class NavAgent;

/// The screamer: a zombie that stands idle until the player comes within 4.5 m, then
/// shrieks and lunges at the player for 2 s and is gone.
class AttackonCamera : public Behaviour {
public:
    Ref<Object> Target;  // the player; found by name when not set
    Ref<Object> Zombie;  // the child "Zombie" that carries the animator
    Ref<NavAgent> agr;
    Ref<AudioSource> sound_scream;
    float TargetDistance = 0;
    std::string behavior = "SeeTarget";

    static constexpr float kTriggerDistance = 4.5f;
    static constexpr float kChargeSeconds = 2.0f;

    void start() override;
    void update() override;
    void attacktoplayer();

private:
    void play(const char* state);
};

}  // namespace velkrin
