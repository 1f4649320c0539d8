#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin {

/// The player's input flags as the weapons and the walker read them: held, and pressed in
/// this frame.
class InputControl : public Behaviour {
public:
    bool fireHold = false;
    bool firePress = false;
    bool reloadPress = false;
    bool fireModePress = false;
    bool zoomPress = false;
    bool grenadeHold = false;
    bool meleePress = false;
    bool flashlightPress = false;

    /// Reads the frame's named buttons (keyboard and mouse, gamepad, touch) into the flags.
    void update() override;
};

}  // namespace velkrin
