#pragma once
#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/ui/Affine2D.h"

namespace velkrin::ui {

/// Where a UI element sits inside its parent's rectangle, in reference pixels of the canvas
/// (a 1280x720 screen), y down. Anchors are fractions of the parent's rectangle from its
/// top-left corner: equal anchors pin the element to a point, different ones stretch it.
/// The pivot (fractions of the element's own size) is the point that `anchoredPosition`
/// places, relative to the anchor point, and the centre of rotation and scale. Rotation
/// about z and scale come from the object's Transform.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    /// Size beyond what the anchors span (the whole size for pinned anchors).
    Vec2 sizeDelta{100, 100};
    Vec2 anchoredPosition{0, 0};
    /// Opacity of this element and everything below it.
    float alpha = 1;

    /// Pins the element to one point of its parent (0,0 top-left, 1,1 bottom-right), with
    /// the pivot at the same fractions of itself.
    void pin(Vec2 anchor, Vec2 position, Vec2 size);
    /// Stretches over the parent, inset by margins (left, top, right, bottom).
    void stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);

    /// The animation state the UI animation service drives, on top of the layout above.
    Vec2 animationOffset{0, 0};
    float animationScale = 1;
    float animationAlpha = 1;

    /// The size and placement found by the last layout pass.
    Vec2 size() const { return size_; }
    /// Maps the element's own coordinates (origin at the pivot) to window pixels.
    const Affine2D& localToScreen() const { return world_; }
    /// The element's rectangle in its own coordinates.
    Rect localRect() const { return {-pivot.x * size_.x, -pivot.y * size_.y, size_.x, size_.y}; }
    /// The opacity it is drawn with, parents included.
    float effectiveAlpha() const { return effectiveAlpha_; }
    /// The rectangle's corners in window pixels: top-left and bottom-right before rotation.
    Vec2 screenMin() const { return world_.apply(localRect().min()); }
    Vec2 screenMax() const { return world_.apply(localRect().max()); }
    bool containsScreenPoint(Vec2 p) const;

    /// Lays this element out inside a parent rectangle given in the parent's coordinates.
    void layoutIn(const Affine2D& parentToScreen, const Rect& parentRect, float parentAlpha);

private:
    Affine2D world_;
    Vec2 size_{0, 0};
    float effectiveAlpha_ = 1;
};

}  // namespace velkrin::ui
