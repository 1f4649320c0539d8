/*
 * Compares each watched action's cost with the cash or medal balance on every late update and
 * restyles its button, shortfall line and caption to match.
 */
#include "content/menu/ShopShortfall.h"

#include <string>

#include "content/ui/UiFactory.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/PlayerPref.h"

namespace velkrin::content {

void ShopShortfall::lateUpdate() {
    for (const Watch& w : watches) {
        ui::Button* button = w.button.get();
        if (!button || !button->object().activeInHierarchy()) continue;
        MM_manager::ShopCost cost = w.cost();
        // A cost of 500 against a balance of 350 leaves 150 missing; zero or less counts as
        // affordable, so an exact balance keeps the normal fill.
        int missing = cost.amount - (cost.cash ? PlayerPref::TotalDoller : PlayerPref::TotalMedal);
        UiFactory::paint(*button, missing > 0 ? kDimmed : w.fill);
        if (ui::Text* line = w.shortBy.get()) {
            line->object().setActive(missing > 0);
            if (missing > 0) line->text = "NEED " + std::to_string(missing);
        }
        if (ui::Text* caption = w.caption.get())
            caption->verticalAlign = missing > 0 ? VerticalAlign::Top : VerticalAlign::Middle;
    }
}

}  // namespace velkrin::content
