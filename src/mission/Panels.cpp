/*
 * Passes a panel's entry or exit to the UI animation service; an empty panel reference is ignored,
 * so optional panels need no check.
 */
#include "mission/Panels.h"

#include "platform/core/Engine.h"
#include "platform/ui/UiAnimationService.h"

namespace velkrin {

void movePanel(Engine& engine, const Ref<Object>& panel, bool in, bool withChildren) {
    if (!panel) return;
    auto* anim = engine.service<ui::UiAnimationService>();
    if (in)
        anim->moveIn(*panel, withChildren);
    else
        anim->moveOut(*panel, withChildren);
}

}  // namespace velkrin
