/*
 * Draws the UI's pictures into one image, packs them row by row and finds them again by name. For
 * each sprite the constructor calls place, which reserves a rectangle, records it and returns a
 * canvas over it; a draw helper then paints in coordinates local to that canvas, with y growing
 * downwards. Shapes are signed distance functions, negative inside, and later fills cover earlier
 * ones, so the order of fills within a helper matters. After the last sprite the image is cut to
 * the height in use, and from then on get and has just read the map.
 */
#include "platform/ui/SpriteAtlas.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/SdfCanvas.h"

namespace velkrin::ui {

namespace {

// The atlas width, and its height while the sprites are drawn. No sprite may be wider: place can
// start a new row but cannot split a picture.
constexpr int kAtlasSize = 1024;
// Empty pixels between neighbours, so that sampling at the edge of one sprite does not pick up
// colour from the next.
constexpr int kGap = 2;
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kGunLight{0.86f, 0.88f, 0.9f, 1};
constexpr Color kGunDark{0.52f, 0.55f, 0.58f, 1};

// Turns a filled shape into a band centred on its outline, half the thickness on either side. A
// circle of radius 58 with thickness 10 becomes a ring from radius 53 to 63.
float ring(float distance, float thickness) {
    return std::fabs(distance) - thickness * 0.5f;
}
using sdf::circle;
using sdf::polygon;
using sdf::roundedBox;
using sdf::segment;

// The lambda refers to the caller's list, often a temporary, so the shape may be evaluated only
// while this call runs.
void fillPolygon(SdfCanvas& c, const std::vector<Vec2>& points, const Color& color) {
    c.fill([&points](Vec2 p) { return polygon(p, points); }, color);
}

// Two overlapping notes, the darker one behind. The front note spans x 16 to 120 and y 38 to 102
// and hides most of the back one, so the back must be filled first.
void drawCash(SdfCanvas c) {
    c.fill([](Vec2 p) { return roundedBox(p, {58, 58}, {50, 30}, 6); }, {0.18f, 0.42f, 0.2f, 1});
    c.fill([](Vec2 p) { return roundedBox(p, {68, 70}, {52, 32}, 6); }, {0.27f, 0.58f, 0.29f, 1});
    c.fill(
        [](Vec2 p) {
            // The line's centre runs 8 pixels inside the front note's edge, as the half sizes are
            // 44 by 24 against 52 by 32.
            return ring(roundedBox(p, {68, 70}, {44, 24}, 4), 3);
        },
        {0.5f, 0.8f, 0.5f, 1});
    c.fill([](Vec2 p) { return circle(p, {68, 70}, 15); }, {0.18f, 0.42f, 0.2f, 1});
    c.fill([](Vec2 p) { return segment(p, {68, 58}, {68, 82}, 4); }, {0.6f, 0.9f, 0.6f, 1});
    c.fill([](Vec2 p) { return ring(circle(p, {68, 70}, 8), 4); }, {0.6f, 0.9f, 0.6f, 1});
}

void drawMedal(SdfCanvas c) {
    fillPolygon(c, {{36, 4}, {60, 4}, {76, 62}, {52, 62}}, {0.75f, 0.16f, 0.14f, 1});
    fillPolygon(c, {{68, 4}, {92, 4}, {76, 62}, {52, 62}}, {0.2f, 0.32f, 0.62f, 1});
    // The disc reaches up to y 46 and the ribbons down to y 62, so filling it after them hides
    // their lower ends.
    c.fill([](Vec2 p) { return circle(p, {64, 84}, 38); }, {0.78f, 0.55f, 0.12f, 1});
    c.fill([](Vec2 p) { return circle(p, {64, 84}, 30); }, {0.98f, 0.8f, 0.28f, 1});
    auto star = sdf::starPoints({64, 86}, 22, 9);
    c.fill([star](Vec2 p) { return polygon(p, star); }, {0.78f, 0.55f, 0.12f, 1});
}

void drawGrenade(SdfCanvas c) {
    Color body{0.38f, 0.45f, 0.22f, 1}, metal{0.62f, 0.64f, 0.66f, 1};
    c.fill([](Vec2 p) { return roundedBox(p, {64, 36}, {16, 12}, 3); }, metal);
    c.fill([](Vec2 p) { return segment(p, {76, 30}, {100, 66}, 9); }, metal);
    c.fill([](Vec2 p) { return ring(circle(p, {42, 30}, 11), 5); }, metal);
    c.fill([](Vec2 p) { return circle(p, {64, 80}, 38); }, body);
    Color groove{0.24f, 0.29f, 0.13f, 1};
    for (float x : {46.0f, 64.0f, 82.0f})
        c.fill(
            [x](Vec2 p) {
                // The maximum of two distances is their intersection: the groove is clipped to a
                // circle of radius 36, which leaves a 2-pixel rim of the body, whose radius is 38,
                // uncut.
                return std::max(segment(p, {x, 44}, {x, 116}, 4), circle(p, {64, 80}, 36));
            },
            groove);
    c.fill(
        [](Vec2 p) {
            return std::max(segment(p, {26, 80}, {102, 80}, 4), circle(p, {64, 80}, 36));
        },
        groove);
    c.fill([](Vec2 p) { return circle(p, {50, 66}, 8); }, {0.55f, 0.62f, 0.36f, 1});
}

void drawArmor(SdfCanvas c) {
    std::vector<Vec2> outer{{64, 6}, {114, 22}, {110, 70}, {64, 122}, {18, 70}, {14, 22}};
    std::vector<Vec2> inner{{64, 18}, {102, 30}, {99, 68}, {64, 108}, {29, 68}, {26, 30}};
    c.fill([outer](Vec2 p) { return polygon(p, outer); }, {0.32f, 0.4f, 0.5f, 1});
    c.fill([inner](Vec2 p) { return polygon(p, inner); }, {0.55f, 0.66f, 0.78f, 1});
    // The term 64 - p.x is negative right of the middle, so the intersection shades just the right
    // half of the inner plate.
    c.fill([inner](Vec2 p) { return std::max(polygon(p, inner), 64.0f - p.x); },
           {0.44f, 0.54f, 0.66f, 1});
    c.fill([](Vec2 p) { return segment(p, {64, 40}, {64, 84}, 10); }, {0.9f, 0.94f, 1, 1});
    c.fill([](Vec2 p) { return segment(p, {42, 60}, {86, 60}, 10); }, {0.9f, 0.94f, 1, 1});
}

void drawLock(SdfCanvas c) {
    c.fill(
        [](Vec2 p) {
            // Keeps the part of the ring above y 60. The body starts at y 54 and is filled next,
            // so it covers the cut ends by 6 pixels and no gap shows.
            return std::max(ring(circle(p, {64, 50}, 26), 11), p.y - 60);
        },
        {0.7f, 0.72f, 0.75f, 1});
    c.fill([](Vec2 p) { return roundedBox(p, {64, 86}, {42, 32}, 8); }, {0.93f, 0.72f, 0.25f, 1});
    // Shares the body's bottom edge at y 118 but starts at y 70 instead of 54, which leaves a
    // lighter strip along the top.
    c.fill([](Vec2 p) { return roundedBox(p, {64, 94}, {42, 24}, 8); }, {0.83f, 0.6f, 0.18f, 1});
    c.fill(
        [](Vec2 p) {
            return std::min(circle(p, {64, 80}, 9), roundedBox(p, {64, 94}, {4, 12}, 2));
        },
        {0.22f, 0.16f, 0.08f, 1});
}

void drawStar(SdfCanvas c, bool filled) {
    auto outer = sdf::starPoints({64, 68}, 62, 25);
    auto inner = sdf::starPoints({64, 68}, 46, 18);
    if (!filled) {
        // Adding 3 moves the outline inwards by 3 and the ring is 3 wide on either side, so the
        // band covers distances -6 to 0. The empty star thus has the same outer edge as the filled
        // one.
        c.fill([outer](Vec2 p) { return ring(polygon(p, outer) + 3, 6); }, {0.5f, 0.5f, 0.5f, 1});
        return;
    }
    c.fill([outer](Vec2 p) { return polygon(p, outer); }, {0.9f, 0.6f, 0.1f, 1});
    c.fill([inner](Vec2 p) { return polygon(p, inner); }, {1, 0.82f, 0.25f, 1});
}

/// A rating of three stars, the first `filled` of them lit.
void drawStarRow(SdfCanvas c, int filled) {
    // Each star has a cell 64 pixels wide, with centres at x 32, 96 and 160. With filled at 2, the
    // first two are lit and the one at 160 is an outline; 0 gives three outlines.
    for (int i = 0; i < 3; ++i) {
        Vec2 centre{32.0f + 64.0f * float(i), 34};
        auto outer = sdf::starPoints(centre, 30, 12);
        auto inner = sdf::starPoints(centre, 22, 9);
        if (i >= filled) {
            // The same inward shift as in drawStar at half the width: the band covers distances -3
            // to 0.
            c.fill([outer](Vec2 p) { return ring(polygon(p, outer) + 1.5f, 3); },
                   {0.5f, 0.5f, 0.5f, 1});
            continue;
        }
        c.fill([outer](Vec2 p) { return polygon(p, outer); }, {0.9f, 0.6f, 0.1f, 1});
        c.fill([inner](Vec2 p) { return polygon(p, inner); }, {1, 0.82f, 0.25f, 1});
    }
}

void drawCheck(SdfCanvas c) {
    c.fill(
        [](Vec2 p) {
            // The minimum of two distances is their union. Both strokes share the point {52, 92},
            // so they join into one mark.
            return std::min(segment(p, {26, 66}, {52, 92}, 16),
                            segment(p, {52, 92}, {104, 36}, 16));
        },
        kWhite);
}

void drawArrow(SdfCanvas c) {
    c.fill(
        [](Vec2 p) {
            return std::min(segment(p, {40, 20}, {88, 64}, 18),
                            segment(p, {88, 64}, {40, 108}, 18));
        },
        kWhite);
}

void drawCrosshair(SdfCanvas c) {
    c.fill(
        [](Vec2 p) {
            // The arms stop 20 pixels from the centre and the dot has radius 5, which leaves a
            // clear gap between them.
            float d =
                std::min(segment(p, {64, 8}, {64, 44}, 6), segment(p, {64, 84}, {64, 120}, 6));
            d = std::min(
                d, std::min(segment(p, {8, 64}, {44, 64}, 6), segment(p, {84, 64}, {120, 64}, 6)));
            return std::min(d, circle(p, {64, 64}, 5));
        },
        kWhite);
}

// Gun silhouettes, 256x96, muzzle to the right.
void drawPistol(SdfCanvas c) {
    constexpr Color kGrip{0.68f, 0.7f, 0.72f, 1};
    fillPolygon(c, {{84, 42}, {126, 42}, {114, 92}, {70, 92}}, kGrip);
    // The guard is drawn as a full ring; the slide and the frame strip filled after it hide its
    // upper edge.
    c.fill([](Vec2 p) { return ring(roundedBox(p, {142, 58}, {16, 11}, 9), 5); }, kGunDark);
    c.fill([](Vec2 p) { return roundedBox(p, {152, 32}, {76, 15}, 4); }, kGunLight);
    c.fill([](Vec2 p) { return roundedBox(p, {156, 50}, {64, 5}, 2); }, kGunDark);
    c.fill([](Vec2 p) { return segment(p, {86, 24}, {86, 40}, 3); }, kGunDark);
}

void drawRifle(SdfCanvas c, bool curvedMagazine) {
    fillPolygon(c, {{6, 30}, {70, 36}, {70, 56}, {10, 70}}, kGunDark);
    c.fill([](Vec2 p) { return roundedBox(p, {112, 42}, {46, 12}, 3); }, kGunLight);
    c.fill([](Vec2 p) { return roundedBox(p, {196, 40}, {46, 4}, 2); }, kGunLight);
    c.fill([](Vec2 p) { return roundedBox(p, {170, 44}, {22, 8}, 3); }, kGunDark);
    fillPolygon(c, {{86, 52}, {104, 52}, {96, 80}, {80, 78}}, kGunDark);
    // The curved magazine's lower end is shifted 12 pixels towards the muzzle, the straight one's
    // just 2. Both start at y 52, inside the receiver's lower edge at 54, so no gap shows.
    if (curvedMagazine)
        fillPolygon(c, {{118, 52}, {138, 52}, {150, 88}, {130, 92}}, kGunLight);
    else
        fillPolygon(c, {{118, 52}, {136, 52}, {138, 88}, {120, 88}}, kGunLight);
    c.fill([](Vec2 p) { return roundedBox(p, {108, 26}, {18, 4}, 2); }, kGunDark);
    c.fill([](Vec2 p) { return segment(p, {234, 30}, {234, 38}, 4); }, kGunLight);
}

void drawSniper(SdfCanvas c) {
    fillPolygon(c, {{4, 34}, {78, 40}, {78, 56}, {8, 72}}, kGunDark);
    c.fill([](Vec2 p) { return roundedBox(p, {112, 46}, {36, 10}, 3); }, kGunLight);
    c.fill([](Vec2 p) { return roundedBox(p, {196, 44}, {54, 3}, 1.5f); }, kGunLight);
    c.fill([](Vec2 p) { return roundedBox(p, {110, 24}, {30, 8}, 7); }, kGunLight);
    c.fill([](Vec2 p) { return roundedBox(p, {110, 24}, {30, 3}, 2); }, kGunDark);
    // The mount spans y 30 to 38 and bridges the gap between the scope, which ends at y 32, and
    // the receiver, which starts at y 36.
    c.fill([](Vec2 p) { return roundedBox(p, {110, 34}, {4, 4}, 1); }, kGunDark);
    fillPolygon(c, {{88, 54}, {104, 54}, {98, 78}, {84, 76}}, kGunDark);
    c.fill([](Vec2 p) { return roundedBox(p, {124, 62}, {6, 8}, 2); }, kGunLight);
    c.fill(
        [](Vec2 p) {
            return std::min(segment(p, {200, 48}, {188, 86}, 3),
                            segment(p, {200, 48}, {212, 86}, 3));
        },
        kGunDark);
}

void drawShotgun(SdfCanvas c) {
    fillPolygon(c, {{6, 34}, {72, 40}, {72, 56}, {10, 70}}, kGunDark);
    c.fill([](Vec2 p) { return roundedBox(p, {102, 44}, {32, 11}, 3); }, kGunLight);
    c.fill([](Vec2 p) { return roundedBox(p, {186, 38}, {62, 4}, 2); }, kGunLight);
    c.fill([](Vec2 p) { return roundedBox(p, {180, 49}, {52, 4}, 2); }, kGunDark);
    // Taller than the lower tube (y 42 to 56 against 45 to 53), so it wraps round the tube and
    // must be filled after it.
    c.fill([](Vec2 p) { return roundedBox(p, {168, 49}, {20, 7}, 3); }, kGunLight);
    fillPolygon(c, {{80, 54}, {96, 54}, {90, 80}, {76, 78}}, kGunDark);
}

void drawSmg(SdfCanvas c) {
    c.fill(
        [](Vec2 p) {
            return std::min(segment(p, {30, 36}, {76, 38}, 5), segment(p, {30, 36}, {34, 62}, 5));
        },
        kGunDark);
    c.fill([](Vec2 p) { return roundedBox(p, {122, 40}, {46, 13}, 4); }, kGunLight);
    c.fill([](Vec2 p) { return roundedBox(p, {186, 40}, {20, 5}, 2); }, kGunLight);
    fillPolygon(c, {{92, 52}, {108, 52}, {102, 80}, {88, 78}}, kGunDark);
    fillPolygon(c, {{128, 52}, {142, 52}, {144, 92}, {130, 92}}, kGunLight);
}

}  // namespace

SpriteAtlas::SpriteAtlas() : image_(kAtlasSize, kAtlasSize) {
    // A constant negative distance puts every pixel inside the shape. This entry must exist,
    // because get falls back on it.
    place("white", 4, 4).fill([](Vec2) { return -1.0f; }, kWhite);
    // The border equals the corner radius, so the curves lie wholly in the part that nine-slice
    // drawing does not stretch. The same holds for the small version with 8.
    place("rounded", 64, 64, 16)
        .fill(
            [](Vec2 p) {
                return roundedBox(p, {32, 32}, {32, 32}, 16);
            },
            kWhite);
    place("rounded_small", 32, 32, 8)
        .fill(
            [](Vec2 p) {
                return roundedBox(p, {16, 16}, {16, 16}, 8);
            },
            kWhite);
    place("frame", 64, 64, 16)
        .fill(
            [](Vec2 p) {
                // Half the line width, 1.5, added to the half size of 30.5 gives 32, so the
                // frame's outer edge just touches the sprite's edge.
                return ring(roundedBox(p, {32, 32}, {30.5f, 30.5f}, 15), 3);
            },
            kWhite);
    // Radius 63 leaves one pixel free for the soft edge; the ring below ends at 63 too, so the two
    // line up when stacked.
    place("circle", 128, 128).fill([](Vec2 p) { return circle(p, {64, 64}, 63); }, kWhite);
    place("ring", 128, 128).fill([](Vec2 p) { return ring(circle(p, {64, 64}, 58), 10); }, kWhite);
    drawCheck(place("check", 128, 128));
    drawArrow(place("arrow", 128, 128));
    drawCrosshair(place("crosshair", 128, 128));
    drawCash(place("cash", 128, 128));
    drawMedal(place("medal", 128, 128));
    drawGrenade(place("grenade", 128, 128));
    drawArmor(place("armor", 128, 128));
    drawLock(place("lock", 128, 128));
    drawStar(place("star", 128, 128), true);
    drawStar(place("star_empty", 128, 128), false);
    // Makes stars_0 to stars_3, the digit being the number of lit stars.
    for (int n = 0; n <= 3; ++n) drawStarRow(place("stars_" + std::to_string(n), 192, 68), n);
    drawPistol(place("gun_pistol", 256, 96));
    drawRifle(place("gun_rifle", 256, 96), false);
    drawRifle(place("gun_assault", 256, 96), true);
    drawSniper(place("gun_sniper", 256, 96));
    drawShotgun(place("gun_shotgun", 256, 96));
    drawSmg(place("gun_smg", 256, 96));
    // Cut below the last row of sprites: about half the picture, in memory and uploaded.
    image_.height = cursorY_ + rowHeight_;
    // The last row starts at y 456 and is 96 high, so 552 of the 1024 rows stay. The width does
    // not change, so the kept pixels keep their offsets and the stored sprite rectangles stay
    // right. A sprite placed after this would fall below the cut.
    image_.rgba.resize(static_cast<size_t>(image_.width) * image_.height * image_.channels);
    image_.rgba.shrink_to_fit();
    image_.version = 1;
}

// Reserves the next free rectangle, left to right in rows as high as their tallest sprite. Sprites
// of similar height are best placed one after another, since a low one in a high row wastes the
// space below it.
SdfCanvas SpriteAtlas::place(const std::string& name, int width, int height, float border) {
    // For example, medal finds the cursor at 952, and 952 + 128 is past 1024, so it starts a new
    // row at y 130: the 128 of the first row plus the gap.
    if (cursorX_ + width > kAtlasSize) {
        cursorX_ = 0;
        cursorY_ += rowHeight_ + kGap;
        rowHeight_ = 0;
    }
    // The sprite points at this object's own image, so a copied atlas would hold sprites of the
    // original; hence the class cannot be copied.
    Sprite s{&image_, cursorX_, cursorY_, width, height, border};
    // A name used twice keeps the later sprite, while the earlier pixels go on taking up space.
    sprites_[name] = s;
    cursorX_ += width + kGap;
    rowHeight_ = std::max(rowHeight_, height);
    return SdfCanvas(image_, s.x, s.y, width, height);
}

Sprite SpriteAtlas::get(std::string_view name) const {
    auto it = sprites_.find(name);
    // The second find is used unchecked, which relies on the constructor having placed "white".
    return it != sprites_.end() ? it->second : sprites_.find("white")->second;
}

// Tells a missing name from a real one, which get cannot do because it answers both with a sprite.
bool SpriteAtlas::has(std::string_view name) const {
    return sprites_.contains(name);
}

}  // namespace velkrin::ui
