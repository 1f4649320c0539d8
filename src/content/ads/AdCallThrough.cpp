/*
 * Remembers one button path and tries it on each update until the button can be pressed, waiting
 * while a full-screen ad shows or the button is missing, disabled or covered.
 */
#include "content/ads/AdCallThrough.h"

#include "platform/ads/AdService.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiService.h"

namespace velkrin::content {

void AdCallThrough::update() {
    if (pending_.empty()) return;
    if (auto* ads = engine().findService<AdService>(); ads && ads->showingFullScreen()) return;
    Object* target = engine().find(pending_);
    auto* button = target ? target->getComponent<ui::Button>() : nullptr;
    auto* rt = target ? target->getComponent<ui::RectTransform>() : nullptr;
    auto* service = engine().findService<ui::UiService>();
    if (!button || !rt || !service || !button->acceptsPointer()) return;
    service->layout();
    // Within reach: nothing else (a dialog, the daily reward) lies over it.
    if (service->selectableAt((rt->screenMin() + rt->screenMax()) * 0.5f) != button) return;
    // Cleared before the click, so a new path set by the click's own handlers is kept.
    pending_.clear();
    button->click();
}

}  // namespace velkrin::content
