#include "platform/ui/Button.h"

#include "platform/core/Engine.h"
#include "platform/ui/UiService.h"

namespace velkrin::ui {

void Button::click() {
    if (!acceptsPointer()) return;
    // Copied: an action may change the list (a scene rebuilding its buttons).
    auto actions = onClick;
    Engine& game = engine();  // an action may take the button away
    for (auto& action : actions)
        if (action) action();
    // After the actions: a panel that silences the world (pause) still lets its click through.
    if (auto* ui = game.findService<UiService>()) ui->clicked();
}

void Button::pointerUp(bool clicked) {
    Selectable::pointerUp(clicked);
    if (clicked) click();
}

}  // namespace velkrin::ui
