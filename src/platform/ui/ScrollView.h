#pragma once
#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"

namespace velkrin::ui {

class RectTransform;

/// A vertical list taller than its frame: dragging (from anywhere inside, buttons included)
/// or the mouse wheel moves the content, which stays between its top and its bottom. The
/// content hangs from the top of the frame, and its height decides how far it scrolls.
class ScrollView : public Selectable {
public:
    ScrollView() { pressedColor = normalColor; }

    Ref<RectTransform> content;
    /// Reference pixels per wheel notch.
    float wheelStep = 60;

    /// 0 with the top of the content showing, 1 with its bottom showing.
    float scrollPosition() const;
    void setScrollPosition(float position);
    /// Moves the content up by `pixels` (reference pixels; negative: down).
    void scrollBy(float pixels);

    void pointerDown(Vec2 screen) override;
    void pointerDrag(Vec2 screen) override;
    bool takesDrag() const override { return true; }
    void refresh() override;

private:
    float range() const;
    Vec2 lastPointer_{0, 0};
};

}  // namespace velkrin::ui
