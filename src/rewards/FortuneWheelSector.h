#pragma once
#include "platform/core/Ref.h"
#include "state/Wallet.h"

namespace velkrin {
namespace ui {
class Text;
}  // namespace ui

/// One sector of the fortune wheel, in the order the sectors sit around it: its label, the
/// amount it shows and pays, its weight in the draw and the balance it pays into.
struct FortuneWheelSector {
    Ref<ui::Text> ValueTextObject;
    int RewardValue = 100;
    int Probability = 100;
    Balance Reward = Balance::Cash;
};

}  // namespace velkrin
