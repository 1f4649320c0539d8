/*
 * Counts damage down to zero, tips the object over and restores it after a delay.
 */
#include "content/testbeds/RangeTarget.h"

#include "platform/core/Object.h"

namespace velkrin::content {

void RangeTarget::ApplyDamage(float damage) {
    // Hits on a fallen target count for nothing, so one fall schedules one stand-up.
    if (down()) return;
    ++hitsTaken;
    hitPoints -= damage;
    if (!down()) return;
    fall(true);
    invoke("StandUp", standUpDelay, [this] {
        hitPoints = maximumHitPoints;
        fall(false);
    });
}

void RangeTarget::fall(bool over) {
    // The yaw is kept, so the target gets up facing the same way.
    Vec3 euler = transform().localEulerAngles();
    transform().setLocalEulerAngles({over ? -80.0f : 0.0f, euler.y, 0});
}

}  // namespace velkrin::content
