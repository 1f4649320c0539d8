#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin {

class LevelZombieInfo;

/// For a level whose environment is on from the first moment: switches the environment on
/// when it starts, and 0.2 s later lets the level setup place the player and start the
/// fly-over.
class levelactive : public Behaviour {
public:
    static constexpr float kStartDelay = 0.2f;
    void awake() override;
    void start() override;

private:
    Ref<LevelZombieInfo> setup_;
};

}  // namespace velkrin
