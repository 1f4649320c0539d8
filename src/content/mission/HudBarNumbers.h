#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin {
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace velkrin

namespace velkrin::content {

/// The numbers on the HUD's bars: the health points, and what is left of the armor's time.
class HudBarNumbers : public Behaviour {
public:
    Ref<ui::Text> health, armor;
    /// The armor bar's fill, which the armor's count-down drains.
    Ref<ui::Image> armorFill;

    void update() override;
};

}  // namespace velkrin::content
