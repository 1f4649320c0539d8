#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace velkrin {

/// Sends simple zombies in from a list of points taken in turn, one every `timeinstantiate`
/// seconds; each is made from one of `Zombie`'s templates at random, named "Enemy", and
/// walks at `Target`.
class ZombieInstantiate : public Behaviour {
public:
    std::vector<Ref<Object>> Point;
    std::vector<std::string> Zombie;  // template names
    Ref<Object> Target;
    float timeinstantiate = 3.0f;
    int temp = 0;
    /// Zombies it makes in all; below 0 without end.
    int total = -1;
    int made = 0;

    static constexpr float kFirstAfter = 0.1f;

    void start() override;
    void inszombie();
};

}  // namespace velkrin
