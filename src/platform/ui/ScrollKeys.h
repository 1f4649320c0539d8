#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin {
struct InputEvent;
}

namespace velkrin::ui {

/// Scrolls the `ScrollView` on its object without a pointer while it is shown: Page Up and
/// Page Down or the pad's shoulder buttons by most of a frame, Home and End to either end,
/// the pad's right stick smoothly.
class ScrollKeys : public Behaviour {
public:
    /// Reference pixels a second with the stick pushed fully.
    float stickSpeed = 900;
    /// Share of the frame's height a page step moves.
    float pageShare = 0.8f;

    void awake() override;
    void onDestroy() override;
    void update() override;

private:
    void receive(const InputEvent& e);
    void page(float direction);

    float stick_ = 0;
    int listener_ = 0;
};

}  // namespace velkrin::ui
