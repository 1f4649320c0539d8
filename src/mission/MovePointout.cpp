/*
 * Keeps a marker bobbing by chaining tweens: each one, on ending, starts the move in the opposite
 * direction.
 */
#include "mission/MovePointout.h"

#include "platform/core/Engine.h"
#include "platform/tween/TweenService.h"

namespace velkrin {

void MovePointout::uptodown() { moveBy(-kTravel, &MovePointout::downtoup); }
void MovePointout::downtoup() { moveBy(kTravel, &MovePointout::uptodown); }

void MovePointout::moveBy(float change, void (MovePointout::*next)()) {
    // Each leg starts from the current height: a marker at 8 goes down to 3, then from 3 back to
    // 8.
    from_value = transform().position().y;
    to_value = from_value + change;
    TweenSpec spec;
    spec.from = from_value;
    spec.to = to_value;
    spec.duration = kSeconds;
    spec.ease = Ease::Linear;
    spec.onStep = [this](float height) { updatefunction(height); };
    spec.onEnd = [this, next] { (this->*next)(); };
    engine().service<TweenService>()->start(*this, spec);
}

void MovePointout::updatefunction(float height) {
    // Only the height is replaced, so sideways movement made during the tween is kept.
    Vec3 at = transform().position();
    at.y = height;
    transform().setPosition(at);
}

}  // namespace velkrin
