#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/core/EngineService.h"
#include "platform/input/InputState.h"
#include "platform/input/KeyBindings.h"
#include "platform/input/TouchControls.h"
#include "platform/settings/Settings.h"

namespace velkrin {

struct InputEvent;

/// Turns the window's input events into the named buttons and axes of `InputState`:
/// keyboard and mouse through the key bindings (mouse motion on "Mouse X"/"Mouse Y" while the
/// pointer is held for looking, the wheel on "Mouse Scroll Wheel"), a game controller (sticks
/// with a dead zone, triggers, buttons, the pad's cross; the window opens the controllers)
/// and the on-screen touch controls.
/// Add it right after the event hub: it listens there, and commits each frame's state in
/// its own event step, after the hub has dispatched.
///
/// Names fed: the buttons of `KeyBindings::defaults()` ("Fire", "Zoom", "Reload", "Jump",
/// "Crouch", "Prone", "Sprint", "Forward", "Back", "Left", "Right", "Lean Left", "Lean Right",
/// "Use", "Throw Grenade", "Fire Mode", "Melee", "Select Weapon 1".."9", "Device Back" on
/// Escape) plus "Select Next Weapon" (controller Y, screen); axes "Mouse X", "Mouse Y",
/// "Mouse Scroll Wheel", "Joystick Move X/Y" (left stick, screen stick), "Joystick Look X/Y"
/// (right stick), "Xbox L Trigger", "Xbox R Trigger", "Xbox Dpad X/Y". Up and forward are
/// positive.
class InputService : public EngineService {
public:
    /// Where input comes from: the system's keyboard, mouse and pads, or (the headless form)
    /// only what scripts, the bot and tests put into the state.
    enum class Devices { System, None };
    explicit InputService(Engine& engine, const Settings& settings = {},
                          Devices devices = Devices::None);
    ~InputService() override;

    InputState& state() { return state_; }
    TouchControls& touchControls() { return touch_; }

    /// Menus and panels set this while open: the mouse leaves look mode and is free to point
    /// and click, and the on-screen controls hide. The pointer starts released; gameplay
    /// clears the flag when the player takes control. The on-screen controls show once the
    /// screen is touched and step aside when a key is pressed.
    /// A new scene starts with the pointer released.
    void setPointerReleased(bool released);
    bool pointerReleased() const { return pointerReleased_ || pointerHolds_ > 0; }
    /// A panel, dialog or full-screen ad that needs the pointer holds it free while it is up,
    /// whatever the scene under it sets with `setPointerReleased` or a scene load brings.
    /// Every hold is let go once.
    void holdPointer();
    void letGoPointer();
    /// While a full-screen ad covers the game, the game hears nothing of the keyboard, the
    /// mouse's buttons and motion or the pads (what is held lets go); the ad reads the
    /// window's events itself.
    void setGameInputSuspended(bool suspended);
    bool gameInputSuspended() const { return suspended_; }
    /// How to tell a press on the UI (a button, slider or toggle), which the on-screen
    /// controls then leave alone. The UI sits above input and hands this over itself.
    void setUiHitTest(std::function<bool(float x, float y)> hitTest) { uiHitTest_ = std::move(hitTest); }
    /// Whether mouse motion turns the view now (the pointer is held by the game).
    bool mouseLooking() const;
    /// Whether a player can be at the controls (false in the headless form).
    bool hasDevices() const { return devices_ == Devices::System; }

    /// The keys of each action; rebinding takes effect with the next key pressed.
    KeyBindings& bindings() { return bindings_; }

    /// The player's look choices: scales of the mouse's and the right stick's look motion,
    /// and whether up and down are swapped.
    struct LookOptions {
        float mouse = 1;
        float pad = 1;
        bool invertY = false;
    };
    void setLookOptions(const LookOptions& options) { look_ = options; }
    const LookOptions& lookOptions() const { return look_; }

    /// Look motion per pixel of mouse movement.
    static constexpr float kMousePerPixel = 0.1f;
    /// Wheel motion per notch.
    static constexpr float kWheelPerStep = 0.1f;

    void onEvents() override;
    void onAnimate() override;
    void onSceneUnloading(Scene& scene) override;

private:
    void handle(const InputEvent& e);
    bool reachesGame(const InputEvent& e) const;
    void key(const std::string& name, bool down);
    void releaseKeys(bool mouseButtonsOnly);
    void pointer(const InputEvent& e);
    bool onUi(float x, float y) const;
    void controllerButton(const std::string& name, bool down);
    void controllerAxis(const std::string& name, float value);
    void applyPointerMode();
    void letGoOfEverything();

    InputState state_;
    Devices devices_;
    KeyBindings bindings_;
    TouchControls touch_;
    std::unordered_set<std::string> heldKeys_;
    std::unordered_map<std::string, int> keysHolding_;  // per action, its keys held down
    bool dpad_[4] = {false, false, false, false};       // left, right, up, down
    bool pointerReleased_ = true;
    int pointerHolds_ = 0;
    bool suspended_ = false;
    std::function<bool(float, float)> uiHitTest_;
    bool focused_ = true;
    bool drawnByRenderer_ = false;
    float sticks_[4] = {0, 0, 0, 0};  // raw left x, left y, right x, right y
    LookOptions look_;
};

}  // namespace velkrin
