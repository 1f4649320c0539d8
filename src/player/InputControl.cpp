#include "player/InputControl.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/core/Engine.h"
#include "platform/input/InputService.h"
#include "player/FPSPlayer.h"
#include "state/PlayerPref.h"

namespace velkrin {

namespace {
// What the player's controls read while the intro or the end cut-scene has them put away.
const InputState kNoInput;
// The number keys' buttons, named once rather than built every frame.
const std::array<std::string, 10> kSelectWeapon = [] {
    std::array<std::string, 10> names;
    for (int n = 1; n <= 9; ++n) names[n] = "Select Weapon " + std::to_string(n);
    return names;
}();
constexpr float kMoveStickScale = 5;  // a fifth of the stick past the dead zone is full speed
constexpr float kSprintStickLength = 4.8f;
constexpr float kTriggerPulled = 0.1f;
constexpr float kUsePulse = 0.07002f;
constexpr float kUseRearm = 1.0f;
constexpr float kGrenadePulse = 0.1f;

/// The squared stick response: fine aim near the centre, fast turns at full deflection. Per
/// frame at 60 frames per second it equals v × |v|.
float stickLook(float v, float smoothDt) {
    return v * std::abs(v) * 60 * smoothDt;
}
}  // namespace

Vec2 InputControl::applyDeadzone(Vec2 stick, float zone) {
    float length = glm::length(stick);
    if (length < zone || length <= 0) return Vec2(0);
    return stick / length * ((length - zone) / (1 - zone));
}

void InputControl::start() {
    play_.emplace(engine());
}

void InputControl::update() {
    auto* input = engine().service<InputService>();
    auto* player = object().getComponent<FPSPlayer>();
    if (!player || player->restarting) {
        fireHold = false;
        return;
    }
    // While the briefing, the intro's fly-over or the end cut-scene has the controls put
    // away, the player neither shoots, aims, moves nor turns.
    const bool playing = !play_ || play_->playing();
    if (!playing) nextWeaponPending_ = grenadePending_ = false;
    const InputState& s = playing ? input->state() : kNoInput;
    readLook(s);
    readMovement(s);
    readWeaponSelection(s);
}

void InputControl::readLook(const InputState& s) {
    lookInput =
        applyDeadzone({s.getAxisRaw("Joystick Look X"), s.getAxisRaw("Joystick Look Y")}, deadzone);
    float smoothDt = engine().time().smoothDeltaTime;
    lookX = s.getAxisRaw("Mouse X") + stickLook(lookInput.x, smoothDt);
    lookY = s.getAxisRaw("Mouse Y") + stickLook(lookInput.y, smoothDt);
    fireHold = s.getAxisRaw("Xbox R Trigger") > kTriggerPulled || s.getButton("Fire");
    firePress = s.getButtonDown("Fire");
    zoomHold = s.getAxisRaw("Xbox L Trigger") > kTriggerPulled || s.getButton("Zoom");
    zoomPress = s.getButtonDown("Zoom");
    reloadPress = s.getButtonDown("Reload");
    fireModePress = s.getButtonDown("Fire Mode");
    meleePress = s.getButtonDown("Melee");
    flashlightPress = s.getButtonDown("Flashlight");
}

void InputControl::readMovement(const InputState& s) {
    leftHold = s.getButton("Left");
    rightHold = s.getButton("Right");
    forwardHold = s.getButton("Forward");
    backHold = s.getButton("Back");
    moveXButton = leftHold && !rightHold ? -1.0f : rightHold && !leftHold ? 1.0f : 0.0f;
    moveYButton = forwardHold && !backHold ? 1.0f : backHold && !forwardHold ? -1.0f : 0.0f;
    moveInput = applyDeadzone({s.getAxisRaw("Joystick Move X"), s.getAxisRaw("Joystick Move Y")},
                              deadzone) *
                kMoveStickScale;
    moveX = std::clamp(moveXButton + moveInput.x, -1.0f, 1.0f);
    moveY = std::clamp(moveYButton + moveInput.y, -1.0f, 1.0f);
    sprintHold = glm::length(moveInput) >= kSprintStickLength || s.getButton("Sprint");
    jumpHold = s.getButton("Jump");
    jumpPress = s.getButtonDown("Jump");
    crouchHold = s.getButton("Crouch");
    proneHold = s.getButton("Prone");
    leanLeftHold = s.getButton("Lean Left");
    leanRightHold = s.getButton("Lean Right");
    toggleCameraHold = s.getButton("Toggle Camera");
    toggleCameraDown = s.getButtonDown("Toggle Camera");
    // The use key and the pad's use button give the same short pulse as the on-screen one.
    if (s.getButtonDown("Use")) pickup();
}

void InputControl::readWeaponSelection(const InputState& s) {
    selectNextPress = s.getButtonDown("Select Next Weapon") || nextWeaponPending_;
    nextWeaponPending_ = false;
    selectPrevPress = s.getButtonDown("Select Previous Weapon");
    mouseWheel = s.getAxis("Mouse Scroll Wheel");
    float dpadX = s.getAxisRaw("Xbox Dpad X"), dpadY = s.getAxisRaw("Xbox Dpad Y");
    xboxDpadRightPress = dpadX > 0 && dpadX_ <= 0;
    xboxDpadLeftPress = dpadX < 0 && dpadX_ >= 0;
    xboxDpadDownPress = dpadY < 0 && dpadY_ >= 0;
    dpadX_ = dpadX;
    dpadY_ = dpadY;
    selectGrenPress = s.getButtonDown("Select Next Grenade");
    holsterPress = s.getButtonDown("Holster Weapon");
    dropPress = s.getButtonDown("Drop Weapon");
    for (int n = 1; n <= 9; ++n) selectWeapPress[n] = s.getButtonDown(kSelectWeapon[n]);
    bool throwPressed = s.getButtonDown("Throw Grenade") || grenadePending_;
    grenadePending_ = false;
    if (throwPressed && PlayerPref::TotalGrenade >= 1) {
        grenadeHold = true;
        cancelInvoke("grenadethrougDelay");
        invoke("grenadethrougDelay", kGrenadePulse, [this] { grenadethrougDelay(); });
    }
}

void InputControl::delayfirefalse() {
    fireHold = firePress = true;
}

void InputControl::delyfiretrue() {
    fireHold = firePress = false;
}

void InputControl::grenadethrougDelay() {
    grenadeHold = false;
}

void InputControl::pickup() {
    if (!wait) return;
    useHold = usePress = true;
    invoke("smalldelay", kUsePulse, [this] {
        wait = useHold = usePress = false;
        usePressUp = true;
        invoke("ordalay", kUseRearm, [this] { wait = true; });
    });
}

}  // namespace velkrin
