#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace velkrin {

class Animator;
class MissionEvents;
class NavAgent;

/// A captive in plain clothes, kneeling with its hands up. Kills of the enemies that hold it
/// (those whose `Hostage` names it) free it after `RescueAfterKillEnemies` of them; it runs
/// to `Target` and waits there. Shot by the player it dies, and the mission is lost 2 s
/// later.
class Hostage : public Behaviour {
public:
    Ref<NavAgent> agent;
    std::string behavior = "default";
    Ref<Object> Target;  // where the freed hostage runs
    Ref<Object> Player;
    Ref<Animator> anim;
    bool isDead = false;
    MissionEvents* Ob_GPmanaer = nullptr;
    float playerDistance = 0;
    float TargetDistance = 0;
    int RescueAfterKillEnemies = 2;
    int KillEnemies = 0;
    /// The names of the enemies that hold it; each is told of the hostage when the level starts.
    std::vector<std::string> captors;

    static constexpr float kArrived = 1.0f;
    static constexpr float kLostAfter = 2.0f;
    static constexpr float kBodyStays = 10.0f;

    void start() override;
    void update() override;
    void Rescue_hostage();
    void Die();
    void ShowWindowGameover();

private:
    void holdCaptors();
    void playUnlessCurrent(const char* state);
};

}  // namespace velkrin
