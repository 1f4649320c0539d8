#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace velkrin {

/// The end cut-scene's view of the level: a slow circle round the ground at the last kill
/// that pulls away and rises over the cleared street. It starts from the side of the kill
/// nearest the player's whose circle keeps walls out of the shot; the enemies still
/// standing stand still, and those the circle would show leave at the cut. It frames the
/// level's victory subject (the rescue helicopter) with the spot when there is one. It
/// moves on real time, so it goes on behind the result panel while the game is frozen.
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
    /// Half the view's width, in degrees, that enemies are kept out of.
    float keepOutAngle = 45;

    /// What the level's victory brings in (the helicopter): framed with the spot.
    Ref<Object> subject;

    void onEnable() override;
    void lateUpdate() override;

    const Vec3& pivot() const { return pivot_; }
    /// Where the view looks now: the spot, or between it and the subject.
    Vec3 lookPoint() const;
    /// Where the view would stand at `bearing` degrees round the spot after `seconds`.
    Vec3 eyeAt(float bearing, float seconds) const;

private:
    void place();
    float clearBearing(float preferred) const;
    float shotCost(float bearing) const;
    bool inView(const Object& enemy, const Vec3& eye, const Vec3& target) const;
    bool inShot(const Object& enemy, float bearing) const;
    void holdEnemiesStill() const;

    Vec3 pivot_{0};
    float radius_ = 6;
    float height_ = 2;
    float bearing_ = 0;  // degrees about the pivot, 0 along +Z
    float elapsed_ = 0;
};

}  // namespace velkrin
