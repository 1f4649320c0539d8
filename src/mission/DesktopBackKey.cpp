/*
 * Turns a back-key press into at most one button click.
 */
#include "mission/DesktopBackKey.h"

#include "platform/core/Engine.h"
#include "platform/input/InputService.h"
#include "platform/ui/Button.h"

namespace velkrin {

void DesktopBackKey::update() {
    auto* input = engine().service<InputService>();
    if (!input->state().getButtonDown("Device Back")) return;
    // The order runs from the topmost panel down, and returning after a click keeps one press from
    // acting on two layers.
    for (const Ref<ui::Button>& button : {settingsBackButton, resumeButton, pauseButton}) {
        if (button && button->acceptsPointer()) {
            button->click();
            return;
        }
    }
}

}  // namespace velkrin
