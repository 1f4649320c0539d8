/*
 * Flips an on/off state on a completed click, shows it by enabling or disabling a graphic, and
 * tells listeners about real changes.
 */
#include "platform/ui/Toggle.h"

#include "platform/core/Engine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiService.h"

namespace velkrin::ui {

void Toggle::awake() {
    Selectable::awake();
    showState();
}

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    setIsOnWithoutNotify(on);
    // Iterates over a copy, so an action may add or remove listeners without breaking the loop.
    auto actions = onValueChanged;
    for (auto& action : actions)
        if (action) action(isOn_);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    showState();
}

void Toggle::showState() {
    if (Graphic* g = graphic.get()) g->setEnabled(isOn_);
}

void Toggle::pointerUp(bool clicked) {
    Selectable::pointerUp(clicked);
    // A press that did not end as a click leaves the state alone.
    if (!clicked || !acceptsPointer()) return;
    if (auto* ui = engine().findService<UiService>()) ui->clicked();
    setIsOn(!isOn_);
}

}  // namespace velkrin::ui
