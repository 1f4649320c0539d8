/*
 * Builds the splash picture from tinted UI images placed in fixed coordinates, with y growing
 * downwards. `buildSplashArt` makes one parent node and fills it from back to front: sky bands and
 * moon, then buildings and street, then the walking figures. Every piece goes through `shape`,
 * which turns a centre and a size into a placement.
 */
#include "content/scenes/SplashArt.h"

#include "content/ui/UiFactory.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"

namespace velkrin::content {

namespace {

constexpr Color kSkyTop{0.1f, 0.03f, 0.06f, 1}, kSkyLow{0.55f, 0.16f, 0.06f, 1};
constexpr Color kShadow{0.04f, 0.025f, 0.03f, 1};
// The line the buildings rise from and the ground starts at; moving it shifts both, but not the
// moon or the walkers, which have their own y values.
constexpr float kHorizon = 520;
constexpr int kSkyBands = 12;

// Blends each channel linearly, from `a` at t = 0 to `b` at t = 1; the result is opaque whatever
// alpha the inputs have.
Color mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// Takes the middle of the shape, while the placement wants its top left corner: the moon, 170 wide
// at (940, 170), is placed at (855, 85). `turn` is in degrees.
ui::Image* shape(UiFactory& ui, Object* parent, const char* name, Vec2 centre, Vec2 size,
                 const Color& color, const char* sprite = nullptr, float turn = 0) {
    ui::Image* image = ui.image(name, parent, Place::at({0, 0}, centre - size / 2.0f, size), color,
                                sprite ? sprite : "white");
    // Keeps the picture from catching pointer hits.
    image->raycastTarget = false;
    // Lets a sprite stretch to `size`, as the slightly oval heads need.
    image->preserveAspect = false;
    if (turn != 0) image->object().transform().setLocalEulerAngles({0, 0, turn});
    return image;
}

void sky(UiFactory& ui, Object* art) {
    const float band = kHorizon / kSkyBands;
    for (int i = 0; i < kSkyBands; ++i) {
        float t = static_cast<float>(i) / (kSkyBands - 1);
        // Bands are 520 / 12, about 43.3, tall; the extra 1 makes neighbours overlap so that no
        // seam shows. Squaring `t` holds the dark colour longer: band 6 has t = 0.55 but only 0.30
        // of the low colour.
        shape(ui, art, "Sky", {640, band * (static_cast<float>(i) + 0.5f)}, {1280, band + 1},
              mix(kSkyTop, kSkyLow, t * t));
    }
    shape(ui, art, "MoonGlow", {940, 170}, {300, 300}, {1, 0.55f, 0.35f, 0.18f}, "circle");
    shape(ui, art, "Moon", {940, 170}, {170, 170}, {0.98f, 0.88f, 0.7f, 1}, "circle");
}

void skyline(UiFactory& ui, Object* art) {
    const struct { float x, width, height; } blocks[] = {
        {40, 120, 210},  {150, 90, 150}, {240, 140, 260}, {360, 80, 180},  {450, 130, 230},
        {820, 110, 200}, {930, 150, 280}, {1060, 90, 170}, {1160, 140, 240}, {1250, 80, 190}};
    // Each block sinks 10 below the horizon, behind the ground: one 210 tall spans y 320 to 530.
    for (const auto& b : blocks)
        shape(ui, art, "Building", {b.x, kHorizon - b.height / 2 + 10}, {b.width, b.height}, kShadow);
    // Stands on the block at x 1160, whose roof is at y 290. The legs span 274 to 294 and the tank
    // 230 to 286, so the parts overlap; change that block's height and both must move.
    shape(ui, art, "WaterTower", {1160, kHorizon - 262}, {80, 56}, kShadow, "rounded");
    shape(ui, art, "TowerLegs", {1160, kHorizon - 236}, {54, 20}, kShadow);
    shape(ui, art, "Ground", {640, kHorizon + 100}, {1280, 220}, {0.07f, 0.04f, 0.04f, 1});
    shape(ui, art, "Street", {640, kHorizon + 120}, {520, 200}, {0.12f, 0.07f, 0.06f, 1});
}

/// A shambling figure standing on `foot`, its height `tall`, leaning by `lean` degrees.
void walker(UiFactory& ui, Object* art, Vec2 foot, float tall, float lean, bool reaching) {
    // All proportions are in tenths of the height: legs reach 4 units up, the body is centred at
    // 6, and the head at 9 tops out at 10.
    const float unit = tall / 10;
    shape(ui, art, "Leg", {foot.x - unit * 0.8f, foot.y - unit * 2}, {unit * 1.1f, unit * 4}, kShadow,
          "rounded", -6);
    shape(ui, art, "Leg", {foot.x + unit * 0.9f, foot.y - unit * 2}, {unit * 1.1f, unit * 4}, kShadow,
          "rounded", 10);
    shape(ui, art, "Body", {foot.x + lean * unit * 0.05f, foot.y - unit * 6}, {unit * 3, unit * 4.6f},
          kShadow, "rounded", lean);
    shape(ui, art, "Head", {foot.x + lean * unit * 0.12f, foot.y - unit * 9}, {unit * 1.9f, unit * 2},
          kShadow, "circle");
    // The arm is an upright bar, so 80 degrees brings it close to level and 20 leaves it hanging.
    float armTurn = reaching ? -80 : -20;
    shape(ui, art, "Arm", {foot.x + unit * 2, foot.y - unit * 6.8f}, {unit * 0.9f, unit * 4}, kShadow,
          "rounded", armTurn);
    shape(ui, art, "Arm", {foot.x - unit * 1.6f, foot.y - unit * 6}, {unit * 0.9f, unit * 3.8f},
          kShadow, "rounded", 15);
}

}  // namespace

void buildSplashArt(UiFactory& ui, Object* parent) {
    Object* art = ui.node("KeyArt", parent, Place::fill());
    sky(ui, art);
    skyline(ui, art);
    // Height grows with y, which gives the depth: 70 tall at y 575, 210 tall at y 700. Keep the
    // two in step when adding a figure.
    const struct { float x, y, tall, lean; bool reaching; } horde[] = {
        {330, 690, 190, -8, true}, {520, 610, 120, 6, false}, {640, 585, 90, -4, true},
        {760, 620, 130, 10, true}, {980, 700, 210, 5, false}, {880, 575, 70, -6, false}};
    for (const auto& w : horde) walker(ui, art, {w.x, w.y}, w.tall, w.lean, w.reaching);
}

}  // namespace velkrin::content
