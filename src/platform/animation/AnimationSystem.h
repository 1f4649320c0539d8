#pragma once
#include <vector>

#include "platform/core/EngineService.h"

namespace velkrin {

class AnimationComponent;

/// Advances every enabled clip player and animator once a frame (after update, with the
/// routines) by the scaled frame time and writes their poses.
class AnimationSystem : public EngineService {
public:
    explicit AnimationSystem(Engine& engine) : EngineService(engine) {}

    void add(AnimationComponent& c);
    void remove(AnimationComponent& c);
    void onAnimate() override;

private:
    std::vector<AnimationComponent*> components_;
};

}  // namespace velkrin
