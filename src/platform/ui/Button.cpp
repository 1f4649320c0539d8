#include "platform/ui/Button.h"

namespace velkrin::ui {

void Button::click() {
    if (!acceptsPointer()) return;
    // Copied: an action may change the list (a scene rebuilding its buttons).
    auto actions = onClick;
    for (auto& action : actions)
        if (action) action();
}

void Button::pointerUp(bool clicked) {
    Selectable::pointerUp(clicked);
    if (clicked) click();
}

}  // namespace velkrin::ui
