/*
 * Turns finger contacts into button and axis input and draws the controls those fingers act on.
 * pointerDown gives a finger a role, later moves and the lift act by that role, and the results go
 * to InputState under the Touch source or, for look drags, as axis motion. Hit tests and drawing
 * take their positions from the same placement functions, so both follow the last known screen
 * size. The icons live in one atlas, painted from distance functions at construction and drawn as
 * textured quads.
 */
#include "platform/input/TouchControls.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace velkrin {
namespace {

constexpr int kCell = 64;
constexpr int kColumns = 4;
constexpr float kStickLeft = 190, kStickBottom = 190, kStickRadius = 110;
constexpr float kGrabSlack = 1.5f;  // the stick takes touches a little outside its base
// Buttons take touches a little beyond their edge: on a 720-pixel-high screen the fire button,
// radius 74, reaches 85.1 pixels from its centre.
constexpr float kButtonSlack = 1.15f;

// Distance from a point to a line segment. t is the projection along a to b, clamped so that a
// point past an end measures to that end: for (32, 6) to (32, 20) and the point (32, 30), t is
// 1.71, becomes 1, and the distance is 10. The two ends must differ, or the division is by zero.
float segment(float px, float py, float ax, float ay, float bx, float by) {
    const float vx = bx - ax, vy = by - ay;
    const float t = std::clamp(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
    return std::hypot(px - ax - t * vx, py - ay - t * vy);
}

float ring(float px, float py, float cx, float cy, float r) {
    return std::fabs(std::hypot(px - cx, py - cy) - r);
}

/// Distance to an arc of radius r between two angles (degrees, counter-clockwise from +x).
float arc(float px, float py, float cx, float cy, float r, float from, float to) {
    const float deg = std::numbers::pi_v<float> / 180;
    // Pixel y grows downwards, so it is negated to make angles run counter-clockwise. Angles are
    // then compared in 0 to 360 without wrapping, so from must not exceed to.
    float a = std::atan2(-(py - cy), px - cx) / deg;
    if (a < 0) a += 360;
    if (a >= from && a <= to) return ring(px, py, cx, cy, r);
    auto end = [&](float angle) {
        return std::hypot(px - cx - r * std::cos(angle * deg), py - cy + r * std::sin(angle * deg));
    };
    // Outside the angle range the nearest point of the arc is one of its two ends.
    return std::min(end(from), end(to));
}

/// Paints a shape given by its distance function into one atlas cell, anti-aliased.
void paint(Image& atlas, int cell, float halfWidth, const std::function<float(float, float)>& d) {
    const int ox = (cell % kColumns) * kCell, oy = (cell / kColumns) * kCell;
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) {
            // Coverage falls from 1 to 0 across one pixel at the edge: a distance equal to
            // halfWidth gives 0.5, and half a pixel further out gives 0. The + 0.5 on x and y
            // samples at the pixel's centre.
            float cover = std::clamp(halfWidth - d(x + 0.5f, y + 0.5f) + 0.5f, 0.0f, 1.0f);
            uint8_t* p = atlas.pixel(ox + x, oy + y);
            // Every pixel of the cell is white, even outside the shape, so alpha alone carries it.
            p[0] = p[1] = p[2] = 255;
            p[3] = std::max(p[3], static_cast<uint8_t>(cover * 255));
        }
}

// The first number of each paint call is the atlas cell and must equal the matching Icon
// enumerator, since drawIcon passes the enumerator as the cell. A new icon needs both, and the 4 x
// 4 grid holds 16.
Image makeAtlas() {
    Image atlas(kCell * kColumns, kCell * kColumns);
    // This distance is negative inside the circle, so a halfWidth of 0 fills it. The rings and
    // segments below have no negative side and come out as strokes twice halfWidth wide.
    paint(atlas, 0, 0, [](float x, float y) { return std::hypot(x - 32, y - 32) - 30; });
    paint(atlas, 1, 2.5f, [](float x, float y) { return ring(x, y, 32, 32, 28); });
    // Subtracting from one distance fattens that part alone: the centre dot gets a radius of 1.5 +
    // 2.5 = 4 pixels.
    paint(atlas, 2, 2.5f, [](float x, float y) {
        return std::min({ring(x, y, 32, 32, 14), segment(x, y, 32, 6, 32, 20),
                         segment(x, y, 32, 44, 32, 58), segment(x, y, 6, 32, 20, 32),
                         segment(x, y, 44, 32, 58, 32), std::hypot(x - 32, y - 32) - 1.5f});
    });
    paint(atlas, 3, 3, [](float x, float y) {
        return std::min(ring(x, y, 28, 28, 14), segment(x, y, 39, 39, 52, 52) - 1);
    });
    // The arrow head's strokes start where the arc ends at 60 degrees: 32 + 17 cos 60 = 40.5 and
    // 32 - 17 sin 60 = 17.3.
    paint(atlas, 4, 3, [](float x, float y) {
        return std::min({arc(x, y, 32, 32, 17, 60, 350), segment(x, y, 40.5f, 17.3f, 40, 6),
                         segment(x, y, 40.5f, 17.3f, 51, 20)});
    });
    paint(atlas, 5, 3.5f, [](float x, float y) {
        return std::min({segment(x, y, 18, 36, 32, 22), segment(x, y, 32, 22, 46, 36),
                         segment(x, y, 18, 48, 32, 34), segment(x, y, 32, 34, 46, 48)});
    });
    paint(atlas, 6, 3.5f, [](float x, float y) {
        return std::min({segment(x, y, 18, 22, 32, 36), segment(x, y, 32, 36, 46, 22),
                         segment(x, y, 16, 48, 48, 48)});
    });
    paint(atlas, 7, 3, [](float x, float y) {
        return std::min({segment(x, y, 12, 24, 50, 24), segment(x, y, 42, 16, 50, 24),
                         segment(x, y, 42, 32, 50, 24), segment(x, y, 14, 42, 52, 42),
                         segment(x, y, 22, 34, 14, 42), segment(x, y, 22, 50, 14, 42)});
    });
    // Use: an arrow down into an open hand-tray, "take it".
    paint(atlas, 8, 3, [](float x, float y) {
        return std::min({segment(x, y, 32, 10, 32, 34), segment(x, y, 24, 26, 32, 34),
                         segment(x, y, 40, 26, 32, 34), segment(x, y, 14, 34, 18, 50),
                         segment(x, y, 18, 50, 46, 50), segment(x, y, 46, 50, 50, 34)});
    });
    atlas.version = 1;
    return atlas;
}

// Appends one rectangle as four vertices and two triangles, with texture coordinates as fractions
// of the atlas: cell 5 is column 1, row 1, so u and v both run from 0.25 to 0.5.
void quad(DrawList2D& out, const Image* texture, float x0, float y0, float x1, float y1, int cell,
          uint8_t alpha) {
    const float size = kCell * kColumns;
    const float u0 = static_cast<float>((cell % kColumns) * kCell) / size;
    const float v0 = static_cast<float>((cell / kColumns) * kCell) / size;
    const float u1 = u0 + kCell / size, v1 = v0 + kCell / size;
    const auto first = static_cast<uint32_t>(out.vertices.size());
    out.vertices.push_back({x0, y0, u0, v0, 255, 255, 255, alpha});
    out.vertices.push_back({x1, y0, u1, v0, 255, 255, 255, alpha});
    out.vertices.push_back({x1, y1, u1, v1, 255, 255, 255, alpha});
    out.vertices.push_back({x0, y1, u0, v1, 255, 255, 255, alpha});
    // The last command is extended when it has the same texture and a negative clipW. Otherwise a
    // new one is pushed before the indices, because it takes the current index count as its start.
    if (out.commands.empty() || out.commands.back().texture != texture ||
        out.commands.back().clipW >= 0)
        out.commands.push_back({texture, static_cast<uint32_t>(out.indices.size()), 0});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) out.indices.push_back(first + i);
    out.commands.back().indexCount += 6;
}

}  // namespace

// Each control's name is also the button name sent to InputState. Fingers store an index into
// controls_, so the list must not change while a finger is down.
TouchControls::TouchControls(InputState& state)
    : state_(state),
      atlas_(makeAtlas()),
      // Around the fire button, clear of the HUD's ammunition readout and its grenade button
      // (the one grenade button, which counts what is left).
      controls_{{"Fire", 170, 180, 74, kFire},
                {"Zoom", 320, 80, 46, kZoom},
                {"Reload", 270, 310, 44, kReload},
                {"Jump", 60, 80, 44, kJump},
                {"Crouch", 50, 190, 38, kCrouch},
                {"Select Next Weapon", 460, 80, 40, kSwitch},
                {"Use", 400, 330, 40, kUse}} {}

void TouchControls::setVisible(bool visible) {
    const bool was = shown();
    visible_ = visible;
    update(was);
}

void TouchControls::setInUse(bool inUse) {
    const bool was = shown();
    inUse_ = inUse;
    update(was);
}

void TouchControls::setSuppressed(bool suppressed) {
    const bool was = shown();
    suppressed_ = suppressed;
    update(was);
}

// Acts only on the change from shown to hidden, which is why each setter reads shown() before it
// writes its flag. The fingers must be released before the map is cleared: a later pointerUp finds
// no entry, and the button would stay held.
void TouchControls::update(bool wasShown) {
    if (!wasShown || shown()) return;
    for (const auto& [id, finger] : fingers_) releaseFinger(finger);
    fingers_.clear();
}

void TouchControls::setScreenSize(int width, int height) {
    // The floor of 1 keeps scale() above zero, as pointerMove and moveStick divide by values
    // derived from it.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

// Only the height sets the scale, and the offsets count from the right and bottom edges. At 1920 x
// 1080 the scale is 1.5, so the fire button lands at (1665, 810) with radius 111.
TouchControls::Circle TouchControls::place(const Control& c) const {
    const float s = scale();
    return {static_cast<float>(width_) - c.fromRight * s,
            static_cast<float>(height_) - c.fromBottom * s, c.radius * s};
}

TouchControls::Circle TouchControls::stickBase() const {
    const float s = scale();
    return {kStickLeft * s, static_cast<float>(height_) - kStickBottom * s, kStickRadius * s};
}

std::optional<TouchControls::Circle> TouchControls::button(const std::string& name) const {
    for (const Control& c : controls_)
        if (c.name == name) return place(c);
    return std::nullopt;
}

bool TouchControls::pointerDown(long long id, float x, float y) {
    if (!shown() || fingers_.contains(id)) return false;
    // The order settles overlaps: buttons, then the stick, then the look area. A touch on a button
    // in the right half therefore does not also turn the view.
    for (size_t i = 0; i < controls_.size(); ++i) {
        Circle c = place(controls_[i]);
        if (std::hypot(x - c.x, y - c.y) <= c.radius * kButtonSlack) {
            fingers_[id] = {Role::Button, i};
            state_.setButton(controls_[i].name, true, InputSource::Touch);
            return true;
        }
    }
    const Circle stick = stickBase();
    // One finger at a time drives the stick. A second one in its area falls through to the look
    // test and is refused on the left half.
    const bool stickFree = std::none_of(fingers_.begin(), fingers_.end(),
                                        [](const auto& f) { return f.second.role == Role::Stick; });
    if (stickFree && std::hypot(x - stick.x, y - stick.y) <= stick.radius * kGrabSlack) {
        fingers_[id] = {Role::Stick};
        // Applied at once, so an off-centre touch moves the axes before any pointerMove arrives.
        moveStick(x, y);
        return true;
    }
    if (x >= static_cast<float>(width_) * 0.5f) {
        fingers_[id] = {Role::Look};
        return true;
    }
    return false;
}

void TouchControls::pointerMove(long long id, float x, float y, float dx, float dy) {
    auto it = fingers_.find(id);
    if (it == fingers_.end()) return;
    if (it->second.role == Role::Stick) moveStick(x, y);
    if (it->second.role == Role::Look) {
        // Dividing by the scale makes a drag count the same at any resolution: 100 pixels at
        // height 720 and 200 pixels at height 1440 both add 6. Y is negated so that dragging up is
        // positive.
        const float perPixel = kLookPerPixel / scale();
        state_.addAxisMotion("Mouse X", dx * perPixel);
        state_.addAxisMotion("Mouse Y", -dy * perPixel);
    }
}

void TouchControls::pointerUp(long long id) {
    auto it = fingers_.find(id);
    if (it == fingers_.end()) return;
    releaseFinger(it->second);
    fingers_.erase(it);
}

void TouchControls::moveStick(float x, float y) {
    const Circle base = stickBase();
    float ox = (x - base.x) / base.radius, oy = (y - base.y) / base.radius;
    const float length = std::hypot(ox, oy);
    // Past the rim the offset is cut to length 1 and keeps its direction: (1.2, 1.6) has length 2
    // and becomes (0.6, 0.8). Inside the base it passes unchanged, so a partial push gives a
    // partial axis value.
    if (length > 1) {
        ox /= length;
        oy /= length;
    }
    stickX_ = ox;
    stickY_ = oy;
    state_.setAxis("Joystick Move X", ox, InputSource::Touch);
    state_.setAxis("Joystick Move Y", -oy, InputSource::Touch);  // up the screen is forward
}

void TouchControls::releaseFinger(const Finger& f) {
    if (f.role == Role::Button)
        state_.setButton(controls_[f.control].name, false, InputSource::Touch);
    // Moving to the base's own centre zeroes both axes and recentres the drawn knob. A look finger
    // needs nothing here, as its motion is used up by the frame commit.
    if (f.role == Role::Stick) moveStick(stickBase().x, stickBase().y);
}

bool TouchControls::held(size_t control) const {
    return std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) {
        return f.second.role == Role::Button && f.second.control == control;
    });
}

void TouchControls::drawIcon(DrawList2D& out, Icon icon, const Circle& at, uint8_t alpha) const {
    // Atlas cells are drawn with a margin so the 30-pixel disc fills the circle's radius.
    const float half = at.radius * 32.0f / 30.0f;
    quad(out, &atlas_, at.x - half, at.y - half, at.x + half, at.y + half, icon, alpha);
}

void TouchControls::build2D(DrawList2D& out, int screenWidth, int screenHeight) {
    // Done before the shown() test, so hidden controls follow a resize too and are hit-tested in
    // the right places once they appear.
    if (screenWidth != width_ || screenHeight != height_) setScreenSize(screenWidth, screenHeight);
    if (!shown()) return;
    const Circle base = stickBase();
    drawIcon(out, kDisc, base, 50);
    drawIcon(out, kRing, base, 110);
    drawIcon(out, kDisc,
             {base.x + stickX_ * base.radius, base.y + stickY_ * base.radius, base.radius * 0.45f},
             150);
    for (size_t i = 0; i < controls_.size(); ++i) {
        const Circle c = place(controls_[i]);
        const bool down = held(i);
        drawIcon(out, kDisc, c, down ? 120 : 55);
        drawIcon(out, kRing, c, down ? 200 : 120);
        drawIcon(out, controls_[i].icon, {c.x, c.y, c.radius * 0.62f}, down ? 255 : 210);
    }
}

}  // namespace velkrin
