#include "mission/TouchControlsPanel.h"

#include "platform/core/Engine.h"
#include "platform/input/InputService.h"

namespace velkrin {

void TouchControlsPanel::onEnable() {
    if (auto* input = engine().service<InputService>()) input->touchControls().setVisible(true);
}

void TouchControlsPanel::onDisable() {
    if (auto* input = engine().service<InputService>()) input->touchControls().setVisible(false);
}

}  // namespace velkrin
