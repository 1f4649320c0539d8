#pragma once
#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"
#include "state/MissionPlay.h"

namespace velkrin {

class InputState;

/// The player's input flags, read once a frame from the named buttons and axes (keyboard and
/// mouse, gamepad, touch). Everything else reads these flags, never the devices: "Hold" is
/// held this frame, "Press" is the first frame of a press.
class InputControl : public Behaviour {
public:
    /// Radial dead zone of both sticks.
    float deadzone = 0.15f;

    // Look, fire and aim.
    Vec2 lookInput{0};  // the look stick after the dead zone
    float lookX = 0;    // look input of this frame, mouse and stick
    float lookY = 0;
    bool fireHold = false;
    bool firePress = false;
    bool zoomHold = false;
    bool zoomPress = false;
    bool reloadPress = false;
    bool fireModePress = false;
    bool meleePress = false;
    bool flashlightPress = false;

    // Movement.
    bool leftHold = false, rightHold = false, forwardHold = false, backHold = false;
    float moveXButton = 0;
    float moveYButton = 0;
    Vec2 moveInput{0};  // the move stick after the dead zone, times 5
    float moveX = 0;    // -1..1, right positive
    float moveY = 0;    // -1..1, forward positive
    /// The sprint input: the move stick pushed nearly all the way, or the sprint key.
    bool sprintHold = false;
    bool jumpHold = false;
    bool jumpPress = false;
    bool crouchHold = false;
    bool proneHold = false;
    bool leanLeftHold = false;
    bool leanRightHold = false;
    bool toggleCameraHold = false;
    bool toggleCameraDown = false;

    // Use: one short pulse per tap of the on-screen use button.
    bool useHold = false;
    bool usePress = false;
    bool usePressUp = false;
    bool wait = true;

    // Weapon selection.
    bool selectNextPress = false;
    bool selectPrevPress = false;
    float mouseWheel = 0;
    bool xboxDpadRightPress = false;
    bool xboxDpadLeftPress = false;
    bool xboxDpadDownPress = false;
    bool selectGrenPress = false;
    /// Set for 0.1 s by a press of "Throw Grenade" while the player has grenades.
    bool grenadeHold = false;
    bool holsterPress = false;
    bool dropPress = false;
    bool selectWeapPress[10] = {};  // index 1..9: "Select Weapon 1".."9"

    void start() override;
    void update() override;

    /// On-screen fire button pressed: fire until `delyfiretrue`.
    void delayfirefalse();
    /// On-screen fire button released; the next frame reads the buttons again.
    void delyfiretrue();
    /// On-screen use button: one 0.07 s use pulse, then no other for a second.
    void pickup();
    /// The HUD's gun button: the next weapon is selected in the coming frame.
    void nextWeapon() { nextWeaponPending_ = true; }
    /// The HUD's grenade button: a grenade is thrown in the coming frame, as by its key.
    void throwGrenade() { grenadePending_ = true; }
    /// Ends the short grenade press.
    void grenadethrougDelay();

    /// A stick vector after a radial dead zone: zero inside it, rescaled from its edge to 1.
    static Vec2 applyDeadzone(Vec2 stick, float deadzone);

private:
    void readLook(const InputState& s);
    void readMovement(const InputState& s);
    void readWeaponSelection(const InputState& s);
    float dpadX_ = 0, dpadY_ = 0;
    bool nextWeaponPending_ = false;
    bool grenadePending_ = false;
    std::optional<MissionPlay> play_;
};

}  // namespace velkrin
