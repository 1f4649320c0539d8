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

    /// A full-screen ad holds the world still: scaled time stops, whatever the game sets
    /// meanwhile, and the time scale the game set last applies again once the last hold is
    /// let go. (A 0 the game sets under a hold cannot be told from the hold's own.)
    void holdStill() {
        if (holds_++ == 0) scaleAfterHold_ = timeScale;
        timeScale = 0;
    }
    void letGo() {
        if (holds_ == 0) return;
        keepStill();
        if (--holds_ == 0) timeScale = scaleAfterHold_;
    }
    bool heldStill() const { return holds_ > 0; }
    /// The engine calls this before it reads the time scale.
    void keepStill() {
        if (holds_ == 0 || timeScale == 0) return;
        scaleAfterHold_ = timeScale;
        timeScale = 0;
    }

private:
    int holds_ = 0;
    float scaleAfterHold_ = 1;
};

}  // namespace velkrin
