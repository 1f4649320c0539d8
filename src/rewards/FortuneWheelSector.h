#pragma once
#include <functional>

#include "platform/core/Ref.h"

namespace velkrin {
namespace ui {
class Text;
}  // namespace ui

/// One sector of the fortune wheel, in the order the sectors sit around it: its label, the
/// amount it shows, its weight in the draw and what it pays when the wheel stops on it.
struct FortuneWheelSector {
    Ref<ui::Text> ValueTextObject;
    int RewardValue = 100;
    int Probability = 100;
    std::function<void()> RewardCallback;
};

}  // namespace velkrin
