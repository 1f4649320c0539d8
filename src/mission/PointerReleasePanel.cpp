/*
 * Counts open panels in one shared static, so closing one of two overlapping panels still leaves
 * the pointer released.
 */
#include "mission/PointerReleasePanel.h"

#include "platform/core/Engine.h"
#include "platform/input/InputService.h"

namespace velkrin {

int PointerReleasePanel::openPanels_ = 0;

void PointerReleasePanel::onEnable() {
    ++openPanels_;
    apply();
}

void PointerReleasePanel::onDisable() {
    // Keeps the count from going below zero.
    if (openPanels_ > 0) --openPanels_;
    apply();
}

void PointerReleasePanel::apply() {
    engine().service<InputService>()->setPointerReleased(openPanels_ > 0);
}

}  // namespace velkrin
