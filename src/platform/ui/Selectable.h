#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace velkrin::ui {

class Graphic;
class RectTransform;

/// A UI element the pointer can work: a button, slider or toggle. It takes pointer events
/// only while it is interactable, enabled and active; its target graphic shows the state
/// through a tint.
class Selectable : public Component {
public:
    bool interactable = true;
    /// Tinted with the state colours; by default the graphic on the same object.
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::white();
    Color pressedColor{0.75f, 0.75f, 0.75f, 1};
    Color disabledColor{0.6f, 0.6f, 0.6f, 0.5f};

    /// Interactable, enabled and on an active object.
    bool acceptsPointer() const;
    bool pressed() const { return pressed_; }

    /// Pointer hooks, called by the UI service with window positions.
    virtual void pointerDown(Vec2 screen);
    virtual void pointerDrag(Vec2 screen) { (void)screen; }
    /// Whether a held pointer's moves reach `pointerDrag` (sliders, lists, drag areas); a
    /// button only hands a long drag on to the list around it.
    virtual bool takesDrag() const { return false; }
    /// `clicked`: released over this element, where it was pressed.
    virtual void pointerUp(bool clicked);

    /// Brings the tint and any dependent layout up to date; the UI service calls it before
    /// each layout pass.
    virtual void refresh();
    void awake() override;

protected:
    RectTransform* rect() const;

private:
    bool pressed_ = false;
};

}  // namespace velkrin::ui
