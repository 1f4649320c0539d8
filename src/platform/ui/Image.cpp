/*
 * Turns a sprite or a plain colour into textured quads or a triangle fan for the draw context. The
 * sprite, tint and target rectangle are settled once in draw, which then hands them to one painter
 * by type; radial fills go one step further, from drawFilled to drawRadial. Every painter pairs
 * positions with texture coordinates, so a change to how the rectangle is cut needs the same
 * change to the texture cut.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/ui/DrawBuilder.h"
#include "platform/ui/SpriteAtlas.h"

namespace velkrin::ui {
namespace {

struct UvFrame {
    Vec2 min, max;
};

/// Texture coordinates of a sprite's pixel rectangle; a plain colour samples the middle of
/// the white cell so that filtering never reaches its edge.
UvFrame uvOf(const Sprite& s, bool plain) {
    Vec2 texSize(s.texture->width, s.texture->height);
    if (plain) {
        Vec2 centre = (Vec2(s.x, s.y) + Vec2(s.width, s.height) * 0.5f) / texSize;
        return {centre, centre};
    }
    return {Vec2(s.x, s.y) / texSize, Vec2(s.x + s.width, s.y + s.height) / texSize};
}

// Gives the largest centred rectangle with the given width-to-height ratio. A 200x100 rectangle
// with aspect 1 becomes 100x100, moved 50 to the right. An empty rectangle comes back as it is,
// which also keeps a zero height out of the division.
Rect fitAspect(const Rect& r, float aspect) {
    if (r.width <= 0 || r.height <= 0) return r;
    if (r.width / r.height > aspect) {
        float w = r.height * aspect;
        return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
    }
    float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

}  // namespace

void Image::draw(DrawContext& ctx) {
    bool plain = !sprite.valid();
    Sprite s = plain ? ctx.sprites.get("white") : sprite;
    Color c = drawColor(color, ctx.alpha);
    // A plain colour has no proportions to keep, so it covers the whole rectangle.
    Rect rect = preserveAspect && !plain ? fitAspect(ctx.rect, s.aspect()) : ctx.rect;
    // A sliced image without a sprite or a border has nothing to hold at a fixed size and falls
    // through to the simple quad.
    if (type == ImageType::Filled)
        drawFilled(ctx, s, rect, c);
    else if (type == ImageType::Sliced && !plain && s.border > 0)
        drawSliced(ctx, s, rect, c);
    else
        drawSimple(ctx, s, rect, c);
}

void Image::drawSimple(DrawContext& ctx, const Sprite& s, const Rect& rect, const Color& c) {
    // Asks the member sprite, not s: without a sprite, s is the white cell and must be sampled at
    // its middle.
    UvFrame uv = uvOf(s, !sprite.valid());
    ctx.out.quad(ctx.toScreen, rect, uv.min, uv.max, s.texture, c);
}

void Image::drawSliced(DrawContext& ctx, const Sprite& s, const Rect& r, const Color& c) {
    // Half the rectangle is the limit, so opposite borders never cross. A border of 20 in a
    // rectangle 30 wide shrinks to 15 and leaves a middle column of width 0, which the loop skips.
    // borderScale changes the drawn border, while the texture cuts below stay at s.border.
    float border = std::min({s.border * borderScale, r.width * 0.5f, r.height * 0.5f});
    const float xs[4] = {r.x, r.x + border, r.x + r.width - border, r.x + r.width};
    const float ys[4] = {r.y, r.y + border, r.y + r.height - border, r.y + r.height};
    Vec2 texSize(s.texture->width, s.texture->height);
    const float us[4] = {s.x / texSize.x, (s.x + s.border) / texSize.x,
                         (s.x + s.width - s.border) / texSize.x, (s.x + s.width) / texSize.x};
    const float vs[4] = {s.y / texSize.y, (s.y + s.border) / texSize.y,
                         (s.y + s.height - s.border) / texSize.y, (s.y + s.height) / texSize.y};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            Rect cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            if (cell.width <= 0 || cell.height <= 0) continue;
            ctx.out.quad(ctx.toScreen, cell, {us[col], vs[row]}, {us[col + 1], vs[row + 1]},
                         s.texture, c);
        }
}

void Image::drawFilled(DrawContext& ctx, const Sprite& s, const Rect& r, const Color& c) {
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    if (fillMethod == FillMethod::Radial) return drawRadial(ctx, s, r, c, amount);
    UvFrame uv = uvOf(s, !sprite.valid());
    Rect part = r;
    Vec2 uvMin = uv.min, uvMax = uv.max;
    if (fillMethod == FillMethod::Horizontal) {
        part.width = r.width * amount;
        float du = (uv.max.x - uv.min.x) * amount;
        // Position and texture move together, so the sprite is cut, not squeezed: a quarter of a
        // 200-wide rectangle from the end is 50 wide, starts at 150 and samples the last quarter.
        if (fillFromEnd) {
            part.x = r.x + r.width - part.width;
            uvMin.x = uv.max.x - du;
        } else {
            uvMax.x = uv.min.x + du;
        }
    } else {
        part.height = r.height * amount;
        float dv = (uv.max.y - uv.min.y) * amount;
        // With y down, filling from the bottom moves the top edge: 0.3 of a height of 100 starts
        // at 70 and drops the upper 70% of the texture.
        if (fillFromEnd) {
            uvMax.y = uv.min.y + dv;
        } else {
            part.y = r.y + r.height - part.height;
            uvMin.y = uv.max.y - dv;
        }
    }
    ctx.out.quad(ctx.toScreen, part, uvMin, uvMax, s.texture, c);
}

void Image::drawRadial(DrawContext& ctx, const Sprite& s, const Rect& r, const Color& c,
                       float amount) {
    constexpr float kTau = 2 * std::numbers::pi_v<float>;
    Vec2 half(r.width * 0.5f, r.height * 0.5f);
    Vec2 centre = r.min() + half;
    UvFrame uv = uvOf(s, !sprite.valid());
    // Mirroring x alone turns the sweep round, so the angles and their order serve both
    // directions.
    float side = fillFromEnd ? -1.0f : 1.0f;
    // Follows a ray from the centre, with angle 0 pointing up, to the nearer of the two edge lines
    // it meets. A ray almost parallel to an edge gets a huge distance for it, so the other edge
    // decides.
    auto pointAt = [&](float angle) {
        Vec2 dir(side * std::sin(angle), -std::cos(angle));
        float t = std::min(std::fabs(dir.x) > 1e-6f ? half.x / std::fabs(dir.x) : 1e9f,
                           std::fabs(dir.y) > 1e-6f ? half.y / std::fabs(dir.y) : 1e9f);
        Vec2 p = centre + dir * t;
        Vec2 f = (p - r.min()) / Vec2(r.width, r.height);
        return ShapePoint{p, glm::mix(uv.min, uv.max, f)};
    };
    // The boundary turns at the corners, so each one reached becomes a point of the fan.
    float corner = std::atan2(half.x, half.y);
    float end = amount * kTau;
    std::vector<ShapePoint> points{{centre, glm::mix(uv.min, uv.max, Vec2(0.5f))}, pointAt(0)};
    // Angles must rise, as the fan joins neighbouring points. The strict comparison keeps a corner
    // lying exactly at the end from being added twice. Half of a square gives the centre, the top,
    // two corners and the bottom.
    for (float a : {corner, kTau / 2 - corner, kTau / 2 + corner, kTau - corner})
        if (a < end) points.push_back(pointAt(a));
    points.push_back(pointAt(end));
    ctx.out.fan(ctx.toScreen, points, s.texture, c);
}

}  // namespace velkrin::ui
