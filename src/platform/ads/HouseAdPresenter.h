#pragma once
#include "platform/ads/AdTypes.h"

namespace velkrin {

/// Draws the house ads: the game hands the house-ad service one, so the service decides
/// when and how long and the game decides what is on the cards.
class HouseAdPresenter {
public:
    struct FullScreenView {
        bool rewarded = false;   // its skip forfeits the reward
        float length = 5;        // seconds the countdown runs
        float skipAfter = 0;     // seconds before a skip is offered (never past the length)
    };
    virtual ~HouseAdPresenter() = default;

    virtual void openFullScreen(const FullScreenView& view) = 0;
    /// Every frame while open: the countdown and the buttons offered (the close once it
    /// has run to its end, the skip before that).
    virtual void updateFullScreen(float secondsLeft, bool canClose, bool canSkip) = 0;
    virtual void closeFullScreen() = 0;
    virtual void showBanner(int banner, AdSize size, AdPosition position) = 0;
    virtual void hideBanner(int banner) = 0;
};

}  // namespace velkrin
