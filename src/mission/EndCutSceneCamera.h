#pragma once
#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"

namespace velkrin {

/// The end cut-scene's view of the level: from where the player's view left off, a slow
/// circle round the ground at the last kill that pulls away and rises over the cleared
/// street, kept clear of walls. It moves on real time, so it goes on behind the result
/// panel while the game is frozen.
class EndCutSceneCamera : public Behaviour {
public:
    float degreesPerSecond = 10;
    float minimumRadius = 4;
    float maximumRadius = 7;
    float minimumHeight = 1.8f;
    float maximumHeight = 4;
    /// Height above the ground at the kill that the view looks at.
    float lookHeight = 0.5f;
    /// How much farther and higher the view ends up, and over how long.
    float pullAwayDistance = 7;
    float pullAwayRise = 4;
    float pullAwaySeconds = 6;

    void onEnable() override;
    void lateUpdate() override;

    const Vec3& pivot() const { return pivot_; }

private:
    void place();

    Vec3 pivot_{0};
    float radius_ = 6;
    float height_ = 2;
    float bearing_ = 0;  // degrees about the pivot, 0 along +Z
    float elapsed_ = 0;
};

}  // namespace velkrin
