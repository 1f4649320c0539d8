/*
 * Scrolls by moving the content's anchoredPosition.y between -range() and 0, where 0 shows the
 * top. No other copy of the position is kept, and each method that writes it clamps it.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace velkrin::ui {

float ScrollView::range() const {
    RectTransform* frame = rect();
    RectTransform* list = content.get();
    if (!frame || !list) return 0;
    // Content of 1000 in a frame of 400 can travel 600; shorter content gives 0 and stays put.
    return std::max(0.0f, list->size().y - frame->size().y);
}

float ScrollView::scrollPosition() const {
    float r = range();
    return r > 0 && content ? std::clamp(-content->anchoredPosition.y / r, 0.0f, 1.0f) : 0.0f;
}

void ScrollView::setScrollPosition(float position) {
    if (content) content->anchoredPosition.y = -std::clamp(position, 0.0f, 1.0f) * range();
}

void ScrollView::scrollBy(float pixels) {
    if (content)
        content->anchoredPosition.y =
            std::clamp(content->anchoredPosition.y - pixels, -range(), 0.0f);
}

void ScrollView::pointerDown(Vec2 screen) {
    Selectable::pointerDown(screen);
    lastPointer_ = screen;
}

void ScrollView::pointerDrag(Vec2 screen) {
    RectTransform* frame = rect();
    if (!frame || !frame->localToScreen().invertible()) return;
    // Both points are taken into the frame's own coordinates, so canvas scale and rotation do not
    // change how closely the content follows the pointer.
    Affine2D toLocal = frame->localToScreen().inverse();
    float moved = toLocal.apply(screen).y - toLocal.apply(lastPointer_).y;
    lastPointer_ = screen;
    scrollBy(-moved);
}

void ScrollView::refresh() {
    Selectable::refresh();
    if (RectTransform* list = content.get()) {
        // Hanging the content by its top edge makes y its offset from the frame's top, which the
        // clamping relies on.
        list->anchorMin = {0, 0};
        list->anchorMax = {1, 0};
        list->pivot = {0.5f, 0};
        // Clamped again because the content or the frame may have changed size since the last
        // scroll.
        list->anchoredPosition.y = std::clamp(list->anchoredPosition.y, -range(), 0.0f);
    }
}

}  // namespace velkrin::ui
