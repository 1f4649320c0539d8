/*
 * Keeps the pressed state, which reaches the graphic as a tint at the next refresh. Overrides of
 * pointerDown, pointerUp or refresh must call these versions to keep that working.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace velkrin::ui {

void Selectable::awake() {
    // A graphic assigned beforehand is kept.
    if (!targetGraphic) targetGraphic = object().getComponent<Graphic>();
}

bool Selectable::acceptsPointer() const {
    return interactable && isActiveAndEnabled();
}

void Selectable::pointerDown(Vec2) {
    pressed_ = true;
}

void Selectable::pointerUp(bool) {
    pressed_ = false;
}

void Selectable::refresh() {
    Graphic* g = targetGraphic.get();
    if (!g) return;
    // Disabled wins over pressed.
    if (!interactable)
        g->setTint(disabledColor);
    else
        g->setTint(pressed_ ? pressedColor : normalColor);
}

RectTransform* Selectable::rect() const {
    return object().getComponent<RectTransform>();
}

}  // namespace velkrin::ui
