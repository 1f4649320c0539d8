#pragma once
#include <string>

namespace velkrin {

/// One input or window event, already free of the windowing library's types. Positions are
/// window pixels from the top-left corner.
struct InputEvent {
    enum class Type {
        KeyDown,
        KeyUp,
        MouseMove,
        MouseDown,
        MouseUp,
        MouseWheel,
        FingerDown,
        FingerMove,
        FingerUp,
        ControllerAdded,
        ControllerRemoved,
        ControllerButtonDown,
        ControllerButtonUp,
        ControllerAxis,
        WindowResized,
        FocusLost,
        Quit,
    };
    Type type = Type::Quit;
    /// Key name ("W", "Left Shift", "Space", "Escape", "F11"), mouse button ("Mouse Left",
    /// "Mouse Right", "Mouse Middle"), controller button or axis ("a", "leftshoulder",
    /// "leftx", "righttrigger").
    std::string name;
    bool repeat = false;     // a key held down repeating
    float x = 0, y = 0;      // pointer or finger position; new size for WindowResized
    float dx = 0, dy = 0;    // relative motion; wheel steps in dy (positive away from user)
    float value = 0;         // controller axis in -1..1 (triggers 0..1)
    long long id = 0;        // finger or controller id
};

}  // namespace velkrin
