#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace velkrin {

class AudioSource;
class NavAgent;

/// A car full of zombies driven along two points: it speeds to `P1` with its engine running,
/// crashes there (the crash sound, the engine dies), skids on to `P2` and catches fire; its
/// passengers are gone 2 s after it stops.
class CarMovement : public Behaviour {
public:
    Ref<Object> P1, P2;
    Ref<NavAgent> agr;
    Ref<Object> Fire;
    std::vector<Ref<Object>> Zombie;  // the passengers
    Ref<AudioSource> sound_CarCrash, sound_engine, sound_Monster;
    float TargetDistance = 0;
    std::string behavior = "default";
    bool IsReachAtTarget = false;

    static constexpr float kAtFirst = 0.5f;
    static constexpr float kAtSecond = 1.0f;
    static constexpr float kPassengersStay = 2.0f;
    static constexpr float kSoundAfter = 0.5f;

    void start() override;
    void update() override;
    void Delaysound();
    void attacktoplayer();

private:
    Routine driveOncePlaying();
    void arrive();
    float distanceTo(const Ref<Object>& point) const;
    bool driving_ = false;
};

}  // namespace velkrin
