#pragma once
#include "platform/ads/AdTypes.h"

namespace velkrin {

/// Draws the house ads: the game hands the house-ad service one, so the service decides
/// when and how long and the game decides what is on the cards.
class HouseAdPresenter {
public:
    struct FullScreenView {
        bool rewarded = false;   // offers a skip that forfeits the reward
        float length = 5;        // seconds the countdown runs
    };
    virtual ~HouseAdPresenter() = default;

    virtual void openFullScreen(const FullScreenView& view) = 0;
    /// Every frame while open: the countdown and the buttons offered.
    virtual void updateFullScreen(float secondsLeft, bool canClose, bool canSkip) = 0;
    virtual void closeFullScreen() = 0;
    virtual void showBanner(int banner, AdSize size, AdPosition position) = 0;
    virtual void hideBanner(int banner) = 0;
};

}  // namespace velkrin
