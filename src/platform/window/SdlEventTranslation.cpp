/*
 * Turns one SDL event into one InputEvent by switching on the event's type, with helpers for
 * button names, stick values, window events and fingers. The output is reset before the switch, so
 * fields that an event kind does not use hold their defaults, and a false return leaves nothing
 * but defaults. Positions of the mouse pass through as SDL gives them, while fingers are scaled by
 * the window size the caller hands in.
 */
#include "platform/window/SdlEventTranslation.h"

#include <SDL.h>

#include <algorithm>

namespace velkrin {
namespace {

using Type = InputEvent::Type;

const char* mouseButtonName(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return "Mouse Left";
        case SDL_BUTTON_RIGHT:
            return "Mouse Right";
        case SDL_BUTTON_MIDDLE:
            return "Mouse Middle";
        default:
            return "Mouse Other";
    }
}

// The raw range is -32768 to 32767, so the lowest value divides to slightly below -1 and the clamp
// brings it back; 16384 gives about 0.5.
float axisValue(Sint16 raw) {
    return std::clamp(float(raw) / 32767.0f, -1.0f, 1.0f);
}

bool translateWindowEvent(const SDL_WindowEvent& w, InputEvent& out) {
    // SDL sends this kind for resizes by the user and by the program alike. The event itself
    // carries window units, which on a high-DPI display are fewer than the framebuffer's pixels,
    // so the drawable size is queried instead.
    if (w.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        int dw = 0, dh = 0;
        SDL_GL_GetDrawableSize(SDL_GetWindowFromID(w.windowID), &dw, &dh);
        out.type = Type::WindowResized;
        out.x = float(dw);
        out.y = float(dh);
        return true;
    }
    if (w.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        out.type = Type::FocusLost;
        return true;
    }
    return false;
}

// SDL reports fingers as fractions of the window: x 0.5 in a window 1280 wide becomes 640. The
// deltas are scaled the same way.
void translateFinger(const SDL_TouchFingerEvent& f, int w, int h, InputEvent& out) {
    out.type = f.type == SDL_FINGERDOWN ? Type::FingerDown
               : f.type == SDL_FINGERUP ? Type::FingerUp
                                        : Type::FingerMove;
    out.x = f.x * float(w);
    out.y = f.y * float(h);
    out.dx = f.dx * float(w);
    out.dy = f.dy * float(h);
    out.id = (long long)f.fingerId;
}

}  // namespace

bool translateEvent(const SDL_Event& e, int windowWidth, int windowHeight, InputEvent& out) {
    out = InputEvent{};
    switch (e.type) {
        case SDL_QUIT:
            out.type = Type::Quit;
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            out.type = e.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp;
            // The name comes from the keycode, so it follows the keyboard layout and not the key's
            // physical place.
            out.name = SDL_GetKeyName(e.key.keysym.sym);
            out.repeat = e.key.repeat != 0;
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;  // fingers come as such
            out.type = Type::MouseMove;
            out.x = float(e.motion.x);
            out.y = float(e.motion.y);
            out.dx = float(e.motion.xrel);
            out.dy = float(e.motion.yrel);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also makes mouse presses out of touches; letting them through would report each
            // tap twice.
            if (e.button.which == SDL_TOUCH_MOUSEID) return false;
            out.type = e.type == SDL_MOUSEBUTTONDOWN ? Type::MouseDown : Type::MouseUp;
            out.name = mouseButtonName(e.button.button);
            out.x = float(e.button.x);
            out.y = float(e.button.y);
            return true;
        case SDL_MOUSEWHEEL:
            out.type = Type::MouseWheel;
            // The precise values keep the fractions of a notch that touchpads and smooth wheels
            // send.
            out.dx = e.wheel.preciseX;
            out.dy = e.wheel.preciseY;
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            translateFinger(e.tfinger, windowWidth, windowHeight, out);
            return true;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
            out.type = e.type == SDL_CONTROLLERDEVICEADDED ? Type::ControllerAdded
                                                           : Type::ControllerRemoved;
            // For an added device SDL gives a device index here, for a removed one an instance id.
            // Window::pumpEvents replaces the index with the instance id once the controller is
            // open.
            out.id = e.cdevice.which;
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const char* name =
                SDL_GameControllerGetStringForButton(SDL_GameControllerButton(e.cbutton.button));
            out.type = e.type == SDL_CONTROLLERBUTTONDOWN ? Type::ControllerButtonDown
                                                          : Type::ControllerButtonUp;
            // SDL returns null for a button it has no name for; the event then goes out with an
            // empty name.
            out.name = name ? name : "";
            out.id = e.cbutton.which;
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const char* name =
                SDL_GameControllerGetStringForAxis(SDL_GameControllerAxis(e.caxis.axis));
            out.type = Type::ControllerAxis;
            out.name = name ? name : "";
            out.value = axisValue(e.caxis.value);
            out.id = e.caxis.which;
            return true;
        }
        case SDL_WINDOWEVENT:
            return translateWindowEvent(e.window, out);
        default:
            return false;
    }
}

}  // namespace velkrin
