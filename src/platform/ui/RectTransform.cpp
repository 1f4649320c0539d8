/*
 * Works out an element's size, screen transform and opacity from its parent's results, so a parent
 * must be laid out before its children. Hit tests use what the last layoutIn stored.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/Transform.h"

namespace velkrin::ui {

void RectTransform::pin(Vec2 anchor, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

void RectTransform::stretch(float left, float top, float right, float bottom) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    sizeDelta = {-(left + right), -(top + bottom)};
    // Shifts the centre by half the margin difference: margins of 10 left and 30 right in a
    // 200-wide parent give width 160 and offset -10, so the element spans 10 to 170.
    anchoredPosition = {(left - right) * 0.5f, (top - bottom) * 0.5f};
}

bool RectTransform::containsScreenPoint(Vec2 p) const {
    return world_.invertible() && localRect().contains(world_.inverse().apply(p));
}

void RectTransform::layoutIn(const Affine2D& parentToScreen, const Rect& parentRect,
                             float parentAlpha) {
    Vec2 parentSize{parentRect.width, parentRect.height};
    size_ = (anchorMax - anchorMin) * parentSize + sizeDelta;
    Vec2 anchorPoint = parentRect.min() + parentSize * glm::mix(anchorMin, anchorMax, pivot);
    Vec2 pivotPosition = anchorPoint + anchoredPosition + animationOffset;
    const Transform& t = transform();
    Vec3 scale = t.localScale() * animationScale;
    // Applied right to left: scale, rotate, move the pivot into place, then the parent. Scale
    // therefore leaves size_ untouched.
    world_ = parentToScreen * Affine2D::translation(pivotPosition) *
             Affine2D::rotation(t.localEulerAngles().z) * Affine2D::scaling({scale.x, scale.y});
    effectiveAlpha_ = parentAlpha * alpha * animationAlpha;
}

}  // namespace velkrin::ui
