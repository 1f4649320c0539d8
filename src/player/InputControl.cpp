#include "player/InputControl.h"

#include "platform/core/Engine.h"
#include "platform/input/InputService.h"

namespace velkrin {

void InputControl::update() {
    auto* input = engine().service<InputService>();
    if (!input) return;  // tests set the flags themselves
    const InputState& s = input->state();
    fireHold = s.getButton("Fire");
    firePress = s.getButtonDown("Fire");
    reloadPress = s.getButtonDown("Reload");
    fireModePress = s.getButtonDown("Fire Mode");
    zoomPress = s.getButtonDown("Zoom");
    grenadeHold = s.getButton("Throw Grenade");
    meleePress = s.getButtonDown("Melee");
}

}  // namespace velkrin
