#include "platform/input/InputService.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/events/EventHub.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"

namespace velkrin {
namespace {

/// Stick noise below this is no input; the game shapes the rest with its own dead zone.
constexpr float kStickDeadZone = 0.1f;
constexpr float kTriggerDeadZone = 0.05f;
constexpr long long kMousePointer = -1;
constexpr int kTouchLayerOrder = 10;  // over the HUD's canvas

// Pad buttons go straight to actions and bypass the key bindings, so rebinding keys leaves them
// alone. Names not listed here are ignored.
const std::unordered_map<std::string, std::string>& controllerButtons() {
    static const std::unordered_map<std::string, std::string> map{{"a", "Jump"},
                                                                  {"b", "Crouch"},
                                                                  {"x", "Reload"},
                                                                  {"y", "Select Next Weapon"},
                                                                  {"leftshoulder", "Throw Grenade"},
                                                                  {"rightshoulder", "Use"},
                                                                  {"leftstick", "Sprint"},
                                                                  {"rightstick", "Melee"},
                                                                  {"back", "Device Back"},
                                                                  {"start", "Device Back"}};
    return map;
}

bool isMouseButton(const std::string& key) {
    // Searching backwards from position 0 can match at the start alone, which makes this a prefix
    // test.
    return key.rfind("Mouse ", 0) == 0;
}

}  // namespace

// The touch controls are handed state_, so state_ has to stay declared before touch_ in the class.
InputService::InputService(Engine& engine, const Settings& settings, Devices devices)
    : EngineService(engine), devices_(devices), bindings_(settings.keyBindings), touch_(state_) {
    touch_.setScreenSize(settings.window.width, settings.window.height);
    // The hub and this service live and die with the engine, so the listener is never
    // left dangling while the hub dispatches.
    if (auto* hub = engine.findService<EventHub>())
        hub->subscribe([this](const InputEvent& e) { handle(e); });
    else
        log::warn("input: no event hub to listen to; add the input service after it");
}

InputService::~InputService() = default;

void InputService::onEvents() {
    state_.commitFrame();
}

void InputService::onAnimate() {
    // The renderer is installed after the input, so the controls join its 2D layers once it
    // exists, above the HUD. No frame is drawn once the services go away, so neither side
    // removes the other at shutdown.
    if (drawnByRenderer_) return;
    // Tried again each frame until a renderer is found; the flag is set after that, so the layer
    // is added just once.
    if (auto* renderer = engine().findService<Renderer>()) {
        renderer->addLayer2D(touch_, kTouchLayerOrder);
        drawnByRenderer_ = true;
    }
}

bool InputService::mouseLooking() const {
    return !pointerReleased() && !suspended_ && focused_ && !touch_.shown();
}

void InputService::setPointerReleased(bool released) {
    bool wasReleased = pointerReleased();
    pointerReleased_ = released;
    bool nowReleased = pointerReleased();
    touch_.setSuppressed(nowReleased);
    if (nowReleased && !wasReleased) {
        // Only the mouse buttons let go: a key held while a panel opens (the back key that
        // opened it) must not report a release it never had.
        releaseKeys(true);
    }
    applyPointerMode();
}

void InputService::holdPointer() {
    ++pointerHolds_;
    setPointerReleased(pointerReleased_);
}

void InputService::letGoPointer() {
    if (pointerHolds_ > 0) --pointerHolds_;
    setPointerReleased(pointerReleased_);
}

void InputService::setGameInputSuspended(bool suspended) {
    if (suspended == suspended_) return;
    suspended_ = suspended;
    if (suspended) letGoOfEverything();
    applyPointerMode();
}

void InputService::letGoOfEverything() {
    releaseKeys(false);
    for (bool& d : dpad_) d = false;
    for (float& stick : sticks_) stick = 0;
    state_.releaseAll(InputSource::Controller);
}

void InputService::onSceneUnloading(Scene&) {
    // Whatever the old scene held, the next one starts with the pointer free until its
    // gameplay takes it; the holds of panels and ads outlive the load on their own.
    setPointerReleased(true);
}

void InputService::applyPointerMode() {
    // SDL's mouse calls need its video part running, so the headless form and the time before a
    // window exists skip them.
    if (!hasDevices() || SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    SDL_SetRelativeMouseMode(mouseLooking() ? SDL_TRUE : SDL_FALSE);
}

// A press of a key already held, or a release of one that is not, changes nothing, so each key
// counts once towards its actions. With two keys on "Forward", pressing both makes the count 2,
// and letting one go leaves 1: still held.
void InputService::key(const std::string& name, bool down) {
    // Several keys may drive one action: it is held while any of them is.
    if (down == heldKeys_.contains(name)) return;
    if (down)
        heldKeys_.insert(name);
    else
        heldKeys_.erase(name);
    for (const std::string& action : bindings_.actionsFor(name)) {
        int& holds = keysHolding_[action];
        // An action bound to the key after it went down has no hold to give back, so the count is
        // kept from going below zero.
        holds = std::max(0, holds + (down ? 1 : -1));
        state_.setButton(action, holds > 0, InputSource::Keyboard);
    }
}

void InputService::releaseKeys(bool mouseButtonsOnly) {
    // Works on a copy because key erases from heldKeys_, which would invalidate the iterator of a
    // loop over the set itself.
    std::vector<std::string> held(heldKeys_.begin(), heldKeys_.end());
    for (const std::string& k : held)
        if (!mouseButtonsOnly || isMouseButton(k)) key(k, false);
}

bool InputService::onUi(float x, float y) const {
    // A press on a HUD button, slider or toggle belongs to the UI, not to the controls.
    return uiHitTest_ && uiHitTest_(x, y);
}

void InputService::pointer(const InputEvent& e) {
    using T = InputEvent::Type;
    if (e.type == T::MouseDown && !focused_) {
        focused_ = true;
        applyPointerMode();
    }
    if (mouseLooking()) {
        if (e.type == T::MouseMove) {
            const float scale = kMousePerPixel * look_.mouse;
            state_.addAxisMotion("Mouse X", e.dx * scale);
            state_.addAxisMotion("Mouse Y", (look_.invertY ? e.dy : -e.dy) * scale);
        } else if (e.type != T::MouseWheel) {
            key(e.name, e.type == T::MouseDown);
        }
    } else if (touch_.shown()) {
        if (e.type == T::MouseDown && !onUi(e.x, e.y)) touch_.pointerDown(kMousePointer, e.x, e.y);
        if (e.type == T::MouseMove) touch_.pointerMove(kMousePointer, e.x, e.y, e.dx, e.dy);
        if (e.type == T::MouseUp) touch_.pointerUp(kMousePointer);
    }
    if (e.type == T::MouseUp) key(e.name, false);
    if (e.type == T::MouseWheel && !pointerReleased() && !suspended_)
        state_.addAxisMotion("Mouse Scroll Wheel", e.dy * kWheelPerStep);
}

void InputService::controllerButton(const std::string& name, bool down) {
    static const char* const kDpad[] = {"dpleft", "dpright", "dpup", "dpdown"};
    for (int i = 0; i < 4; ++i)
        if (name == kDpad[i]) {
            bool* d = dpad_;
            d[i] = down;
            // Opposite directions cancel: left and right together give 1 - 1 = 0. Both axes are
            // set from the stored buttons, whichever one changed.
            state_.setAxis("Xbox Dpad X", (d[1] ? 1.0f : 0.0f) - (d[0] ? 1.0f : 0.0f),
                           InputSource::Controller);
            state_.setAxis("Xbox Dpad Y", (d[2] ? 1.0f : 0.0f) - (d[3] ? 1.0f : 0.0f),
                           InputSource::Controller);
            return;
        }
    auto it = controllerButtons().find(name);
    if (it != controllerButtons().end())
        state_.setButton(it->second, down, InputSource::Controller);
}

void InputService::controllerAxis(const std::string& name, float value) {
    if (name == "lefttrigger" || name == "righttrigger") {
        state_.setAxis(name == "lefttrigger" ? "Xbox L Trigger" : "Xbox R Trigger",
                       value < kTriggerDeadZone ? 0.0f : value, InputSource::Controller);
        return;
    }
    static const char* const kSticks[] = {"leftx", "lefty", "rightx", "righty"};
    int index = -1;
    for (int i = 0; i < 4; ++i)
        if (name == kSticks[i]) index = i;
    if (index < 0) return;
    // An event brings one axis at a time, so the raw values are kept to judge the stick by both of
    // its axes.
    sticks_[index] = value;
    // Index of the stick's x axis: 0 and 1 give 0 (left), 2 and 3 give 2 (right).
    const int pair = index / 2 * 2;
    // The dead zone is round: 0.08 on both axes has length 0.113 and counts, though neither value
    // alone reaches 0.1.
    const bool live = std::hypot(sticks_[pair], sticks_[pair + 1]) >= kStickDeadZone;
    const float x = live ? sticks_[pair] : 0.0f, y = live ? -sticks_[pair + 1] : 0.0f;  // up is +
    const char* axisX = pair == 0 ? "Joystick Move X" : "Joystick Look X";
    const char* axisY = pair == 0 ? "Joystick Move Y" : "Joystick Look Y";
    const float scale = pair == 0 ? 1.0f : look_.pad;
    // Look scale and inversion touch the right stick only; movement on the left stays as it is.
    const float flipY = pair != 0 && look_.invertY ? -1.0f : 1.0f;
    // Both axes are written each time, because one axis moving can take the whole stick into or
    // out of the dead zone.
    state_.setAxis(axisX, x * scale, InputSource::Controller);
    state_.setAxis(axisY, y * scale * flipY, InputSource::Controller);
}

bool InputService::reachesGame(const InputEvent& e) const {
    using T = InputEvent::Type;
    switch (e.type) {
        case T::KeyDown:
        case T::MouseDown:
        case T::MouseWheel:
        case T::FingerDown:
        case T::ControllerButtonDown:
        case T::ControllerAxis:
            return !suspended_;
        default:
            return true;  // what lets go, and what the window says about itself
    }
}

void InputService::handle(const InputEvent& e) {
    using T = InputEvent::Type;
    if (!reachesGame(e)) return;
    switch (e.type) {
        case T::KeyDown:
            if (touch_.shown()) {  // a keyboard player: the screen controls step aside
                touch_.setInUse(false);
                applyPointerMode();
            }
            if (!e.repeat) key(e.name, true);
            break;
        case T::KeyUp:
            key(e.name, false);
            break;
        case T::MouseMove:
        case T::MouseDown:
        case T::MouseUp:
        case T::MouseWheel:
            pointer(e);
            break;
        case T::FingerDown:
            touch_.setInUse(true);
            applyPointerMode();
            if (!onUi(e.x, e.y)) touch_.pointerDown(e.id, e.x, e.y);
            break;
        case T::FingerMove:
            touch_.pointerMove(e.id, e.x, e.y, e.dx, e.dy);
            break;
        case T::FingerUp:
            touch_.pointerUp(e.id);
            break;
        case T::ControllerAdded:  // the window opens and closes the controllers
            break;
        case T::ControllerRemoved:
            state_.releaseAll(InputSource::Controller);
            break;
        case T::ControllerButtonDown:
        case T::ControllerButtonUp:
            controllerButton(e.name, e.type == T::ControllerButtonDown);
            break;
        case T::ControllerAxis:
            controllerAxis(e.name, e.value);
            break;
        case T::WindowResized:
            touch_.setScreenSize(static_cast<int>(e.x), static_cast<int>(e.y));
            break;
        case T::FocusLost:
            focused_ = false;
            releaseKeys(false);
            applyPointerMode();
            break;
        case T::Quit:
            break;
    }
}

}  // namespace velkrin
