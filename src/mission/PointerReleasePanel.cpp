/*
 * Takes one hold on the pointer when enabled and gives it back when disabled; the flag keeps the
 * two calls paired if either callback repeats.
 */
#include "mission/PointerReleasePanel.h"

#include "platform/core/Engine.h"
#include "platform/input/InputService.h"

namespace velkrin {

void PointerReleasePanel::onEnable() {
    if (holding_) return;
    holding_ = true;
    engine().service<InputService>()->holdPointer();
}

void PointerReleasePanel::onDisable() {
    if (!holding_) return;
    holding_ = false;
    engine().service<InputService>()->letGoPointer();
}

}  // namespace velkrin
