/*
 * Each setter stores the choice first, then passes it to its hook if one is set.
 */
#include "platform/window/DisplayModes.h"

namespace velkrin {

void DisplayModes::setFullscreen(bool on) {
    fullscreen_ = on;
    if (applyFullscreen) applyFullscreen(on);
}

void DisplayModes::setVsync(bool on) {
    vsync_ = on;
    if (applyVsync) applyVsync(on);
}

}  // namespace velkrin
