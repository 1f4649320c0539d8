#pragma once
#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "menu/MM_manager.h"
#include "platform/math/Math.h"

namespace velkrin {
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace velkrin

namespace velkrin::content {

/// Keeps the shop honest: an action the player cannot afford yet (buy, upgrade, buy one) is
/// drawn dimmed with how much is missing under its caption. It stays pressable, so a press
/// still opens the not-enough-money dialog with its ways to earn more.
class ShopShortfall : public Behaviour {
public:
    struct Watch {
        Ref<ui::Button> button;
        Ref<ui::Text> caption, shortBy;
        Color fill;
        /// The action's cost for what is on show.
        std::function<MM_manager::ShopCost()> cost;
    };
    std::vector<Watch> watches;

    void lateUpdate() override;

    /// The fill of an action the player cannot afford.
    static constexpr Color kDimmed{0.2f, 0.22f, 0.2f, 1};
};

}  // namespace velkrin::content
