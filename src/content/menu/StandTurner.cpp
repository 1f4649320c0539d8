/*
 * Adds up sideways dragging as degrees, 40 pixels making 20, until takeDegrees hands over the sum
 * and clears it.
 */
#include "content/menu/StandTurner.h"

namespace velkrin::content {

void StandTurner::pointerDown(Vec2 screen) {
    Selectable::pointerDown(screen);
    lastX_ = screen.x;
}

void StandTurner::pointerDrag(Vec2 screen) {
    degrees_ += (screen.x - lastX_) * kDegreesPerPixel;
    lastX_ = screen.x;
}

float StandTurner::takeDegrees() {
    float taken = degrees_;
    degrees_ = 0;
    return taken;
}

}  // namespace velkrin::content
