/*
 * Reports the panel to the animation service when enabled; without that service, nothing happens.
 */
#include "platform/ui/PanelAnimation.h"

#include "platform/core/Engine.h"
#include "platform/ui/UiAnimationService.h"

namespace velkrin::ui {

void PanelAnimation::onEnable() {
    if (auto* service = engine().findService<UiAnimationService>()) service->shown(*this);
}

}  // namespace velkrin::ui
