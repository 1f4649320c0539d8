/*
 * Ties the visibility of the input service's touch controls to this component's enable and disable
 * calls, keeping no state itself.
 */
#include "mission/TouchControlsPanel.h"

#include "platform/core/Engine.h"
#include "platform/input/InputService.h"

namespace velkrin {

void TouchControlsPanel::onEnable() {
    engine().service<InputService>()->touchControls().setVisible(true);
}

void TouchControlsPanel::onDisable() {
    engine().service<InputService>()->touchControls().setVisible(false);
}

}  // namespace velkrin
