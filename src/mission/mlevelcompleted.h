#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin {

class GP_manager;

/// The end cut-scene of a normal mission: it switches on the level's "Ending" (its victory
/// scene) and 5 s after it starts, the mission controller's completion (result panel and
/// reward) and the unlock of the next mission.
class mlevelcompleted : public Behaviour {
public:
    static constexpr float kCutSceneSeconds = 5.0f;

    void start() override;
    void rateuswindow();

private:
    Ref<GP_manager> controller_;
};

}  // namespace velkrin
