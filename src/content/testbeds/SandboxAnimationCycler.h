#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace velkrin::content {

/// Cross-fades its object's animator through a list of states, one every few seconds.
class SandboxAnimationCycler : public Behaviour {
public:
    std::vector<std::string> states;
    float secondsPerState = 3;
    float fade = 0.3f;
    float offset = 0;  // seconds into the cycle at the start

    void start() override;
    void update() override;

private:
    float clock_ = 0;
    size_t index_ = 0;
};

}  // namespace velkrin::content
