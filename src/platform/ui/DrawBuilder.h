#pragma once
#include <optional>
#include <span>

#include "platform/math/Math.h"
#include "platform/render/DrawList2D.h"
#include "platform/ui/Affine2D.h"

namespace velkrin::ui {

/// A point of a UI shape before it is placed on screen: position in the element's own
/// coordinates and texture coordinates.
struct ShapePoint {
    Vec2 position;
    Vec2 uv;
};

/// Appends UI geometry to a frame's draw list, joining consecutive shapes that use the same
/// texture into one command.
class DrawBuilder {
public:
    explicit DrawBuilder(DrawList2D& list) : list_(list) {}

    /// A rectangle (local coordinates) with a texture rectangle (u0, v0) - (u1, v1).
    void quad(const Affine2D& toScreen, const Rect& rect, Vec2 uvMin, Vec2 uvMax,
              const velkrin::Image* texture, const Color& color);
    /// Clips what follows to a window rectangle, or stops clipping.
    void setClip(const std::optional<Rect>& clip) { clip_ = clip; }
    /// A convex polygon as a fan around its first point.
    void fan(const Affine2D& toScreen, std::span<const ShapePoint> points,
             const velkrin::Image* texture, const Color& color);

private:
    void beginRun(const velkrin::Image* texture);
    uint32_t vertex(const Affine2D& toScreen, const ShapePoint& p, const uint8_t rgba[4]);

    DrawList2D& list_;
    std::optional<Rect> clip_;
};

}  // namespace velkrin::ui
