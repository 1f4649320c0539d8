#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin::content {

/// A practice dummy of the shooting range: takes the weapons' hits on layer 13, falls over
/// when its hit points run out and stands up again a moment later.
class RangeTarget : public Behaviour {
public:
    float hitPoints = 60;
    float maximumHitPoints = 60;
    float standUpDelay = 2.5f;
    int hitsTaken = 0;

    void ApplyDamage(float damage);
    bool down() const { return hitPoints <= 0; }

private:
    void fall(bool over);
};

}  // namespace velkrin::content
