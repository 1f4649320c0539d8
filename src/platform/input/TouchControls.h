#pragma once
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/image/Image.h"
#include "platform/input/InputState.h"
#include "platform/render/DrawList2D.h"

namespace velkrin {

/// The on-screen controls for touch: a virtual stick on the left (axes "Joystick Move X" and
/// "Joystick Move Y"), a look-drag area on the right half (motion on "Mouse X" and "Mouse Y")
/// and round buttons for fire, zoom, reload, jump, crouch, grenade and weapon switch. They
/// draw themselves as a 2D layer and hit-test pointers themselves; each finger keeps the
/// control it first touched until it lifts. The layout is set out on a 1280 x 720 screen and
/// scales with the screen's height.
class TouchControls : public Layer2D {
public:
    struct Circle {
        float x, y, radius;
    };

    explicit TouchControls(InputState& state);

    /// The controls show while the HUD shows them (`setVisible`, on by default), the player
    /// plays by touch (`setInUse`: a finger touched the screen, not a key) and no menu holds
    /// the pointer (`setSuppressed`). Controls that are not shown neither draw nor take
    /// pointers, and let go of all they hold.
    void setVisible(bool visible);
    void setInUse(bool inUse);
    void setSuppressed(bool suppressed);
    bool visible() const { return visible_; }
    bool shown() const { return visible_ && inUse_ && !suppressed_; }
    void setScreenSize(int width, int height);

    /// A pointer went down at window pixels (x, y); false when it missed every control.
    bool pointerDown(long long id, float x, float y);
    void pointerMove(long long id, float x, float y, float dx, float dy);
    void pointerUp(long long id);

    /// Where the stick's base and each button sit on the current screen.
    Circle stickBase() const;
    std::optional<Circle> button(const std::string& name) const;

    void build2D(DrawList2D& out, int screenWidth, int screenHeight) override;

    /// Look motion per pixel of drag on the 720-pixel-high reference screen.
    static constexpr float kLookPerPixel = 0.06f;

private:
    enum Icon { kDisc, kRing, kFire, kZoom, kReload, kJump, kCrouch, kSwitch, kUse };
    struct Control {
        std::string name;
        float fromRight, fromBottom, radius;  // reference pixels
        Icon icon;
    };
    enum class Role { Stick, Button, Look };
    struct Finger {
        Role role;
        size_t control = 0;
    };

    float scale() const { return static_cast<float>(height_) / 720.0f; }
    Circle place(const Control& c) const;
    void moveStick(float x, float y);
    void releaseFinger(const Finger& f);
    bool held(size_t control) const;
    void drawIcon(DrawList2D& out, Icon icon, const Circle& at, uint8_t alpha) const;

    InputState& state_;
    Image atlas_;
    std::vector<Control> controls_;
    std::unordered_map<long long, Finger> fingers_;
    void update(bool wasShown);

    bool visible_ = true;
    bool inUse_ = false;
    bool suppressed_ = false;
    int width_ = 1280, height_ = 720;
    float stickX_ = 0, stickY_ = 0;  // knob offset, -1..1 of the base radius
};

}  // namespace velkrin
