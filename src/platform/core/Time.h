#pragma once
#include <cstdint>

namespace velkrin {

/// Frame and time values of the current frame. Scaled values stop while timeScale is 0.
struct Time {
    float deltaTime = 0;          // scaled; the fixed step while fixed updates run
    float unscaledDeltaTime = 0;
    float smoothDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;  // longest frame that fixed steps catch up on
    float timeScale = 1;
    double time = 0;              // scaled seconds since start
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;
    double timeSinceLevelLoad = 0;
    int64_t frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace velkrin
