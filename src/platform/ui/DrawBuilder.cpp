/*
 * Turns shapes into vertices, indices and commands of a shared draw list. A quad is passed on as a
 * four-point fan; a fan first opens or reuses a command, then appends its geometry and updates
 * that command's index count.
 */
#include "platform/ui/DrawBuilder.h"

#include <algorithm>
#include <cmath>

namespace velkrin::ui {
namespace {
void toBytes(const Color& c, uint8_t out[4]) {
    const float in[4] = {c.r, c.g, c.b, c.a};
    // Clamped first, since a value outside 0..1 would not fit a byte; 0.5 rounds to 128.
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<uint8_t>(std::lround(std::clamp(in[i], 0.0f, 1.0f) * 255));
}
}  // namespace

void DrawBuilder::beginRun(const velkrin::Image* texture) {
    DrawCmd2D cmd;
    cmd.texture = texture;
    cmd.firstIndex = static_cast<uint32_t>(list_.indices.size());
    if (clip_) {
        // Whole pixels, covering every pixel the rectangle touches.
        cmd.clipX = static_cast<int>(std::floor(clip_->x));
        cmd.clipY = static_cast<int>(std::floor(clip_->y));
        // The size comes from the rounded edges: x 10.4 and width 5.2 cover pixels 10 up to 16, so
        // 6 wide.
        cmd.clipW = static_cast<int>(std::ceil(clip_->x + clip_->width)) - cmd.clipX;
        cmd.clipH = static_cast<int>(std::ceil(clip_->y + clip_->height)) - cmd.clipY;
    }
    auto& cmds = list_.commands;
    if (!cmds.empty()) {
        // Only the last command may be extended; joining an earlier one would change what is drawn
        // on top.
        const DrawCmd2D& last = cmds.back();
        if (last.texture == texture && last.clipX == cmd.clipX && last.clipY == cmd.clipY &&
            last.clipW == cmd.clipW && last.clipH == cmd.clipH)
            return;
    }
    cmds.push_back(cmd);
}

uint32_t DrawBuilder::vertex(const Affine2D& toScreen, const ShapePoint& p, const uint8_t rgba[4]) {
    // Points are placed on screen here, so shapes with different transforms can share one command.
    Vec2 s = toScreen.apply(p.position);
    list_.vertices.push_back({s.x, s.y, p.uv.x, p.uv.y, rgba[0], rgba[1], rgba[2], rgba[3]});
    return static_cast<uint32_t>(list_.vertices.size() - 1);
}

void DrawBuilder::quad(const Affine2D& toScreen, const Rect& r, Vec2 uvMin, Vec2 uvMax,
                       const velkrin::Image* texture, const Color& color) {
    // The corners go round the edge in order, so the fan splits them into two triangles along the
    // diagonal.
    const ShapePoint corners[4] = {{r.min(), uvMin},
                                   {{r.x + r.width, r.y}, {uvMax.x, uvMin.y}},
                                   {r.max(), uvMax},
                                   {{r.x, r.y + r.height}, {uvMin.x, uvMax.y}}};
    fan(toScreen, corners, texture, color);
}

void DrawBuilder::fan(const Affine2D& toScreen, std::span<const ShapePoint> points,
                      const velkrin::Image* texture, const Color& color) {
    // Returns before a command is opened, so an invisible shape does not break up a run.
    if (points.size() < 3 || color.a <= 0) return;
    // Must come before any index is added, because a new command takes its first index from the
    // current list size.
    beginRun(texture);
    uint8_t rgba[4];
    toBytes(color, rgba);
    uint32_t first = vertex(toScreen, points[0], rgba);
    uint32_t previous = vertex(toScreen, points[1], rgba);
    for (size_t i = 2; i < points.size(); ++i) {
        uint32_t next = vertex(toScreen, points[i], rgba);
        list_.indices.insert(list_.indices.end(), {first, previous, next});
        previous = next;
    }
    // Counted from the command's start, which is right for both a new and an extended command.
    list_.commands.back().indexCount =
        static_cast<uint32_t>(list_.indices.size()) - list_.commands.back().firstIndex;
}

}  // namespace velkrin::ui
