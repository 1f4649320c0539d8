#pragma once
#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/tween/Ease.h"

namespace velkrin::ui {

/// How a panel comes in or goes out. A slide names the screen edge it comes from or leaves
/// by; a pop scales it from nothing (or to nothing); a fade changes its opacity; None cuts:
/// the panel shows or hides at once.
enum class PanelMotion { None, SlideLeft, SlideRight, SlideTop, SlideBottom, Pop, Fade };

/// How a panel moves in or out: its motion, duration, ease and delay.
struct PanelMove {
    PanelMotion motion = PanelMotion::None;
    float duration = 0.35f;
    Ease ease = Ease::OutExpo;
    float delay = 0;
};

/// The entrance and exit a UI element is set up with; the UI animation service plays them.
/// An element that has moved out stays active but off screen, invisible or scaled to
/// nothing, so it neither shows nor catches the pointer until it moves in again.
class PanelAnimation : public Component {
public:
    enum class State { In, MovingIn, Out, MovingOut };

    PanelMove moveIn;
    PanelMove moveOut;

    State state() const { return state_; }
    /// Queues the entrance when the element is shown while automatic animation is on.
    void onEnable() override;

private:
    friend class UiAnimationService;
    State state_ = State::In;
    Vec2 outOffset_{0, 0};  // where the current slide starts or ends
};

}  // namespace velkrin::ui
