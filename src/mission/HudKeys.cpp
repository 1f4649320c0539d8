/*
 * Polls the bound keys each frame and turns a press into a button click, provided the button
 * accepts the pointer.
 */
#include "mission/HudKeys.h"

#include "platform/core/Engine.h"
#include "platform/input/InputService.h"
#include "platform/ui/Button.h"

namespace velkrin {

void HudKeys::update() {
    auto* input = engine().service<InputService>();
    const bool touching = input->touchControls().shown();
    for (const Key& key : keys) {
        // Calls setActive only when the hint's state is out of step with the touch controls.
        if (key.hint && key.hint->activeSelf() == touching) key.hint->setActive(!touching);
        if (key.button && key.button->acceptsPointer() &&
            input->state().getButtonDown(key.action))
            key.button->click();
    }
}

}  // namespace velkrin
