#pragma once
#include <functional>
#include <vector>

#include "platform/core/EngineService.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace velkrin {
class Object;
}

namespace velkrin::ui {

class Canvas;
class PanelAnimation;
struct PanelMove;

/// Plays the entrances and exits configured on UI elements (PanelAnimation), for a panel
/// alone or together with every animated element below it. With automatic animation on
/// (the default), an element plays its entrance whenever it is shown; screens that script
/// their panels switch it off so that panels move only when asked.
class UiAnimationService : public EngineService {
public:
    explicit UiAnimationService(Engine& engine) : EngineService(engine) {}

    /// Shows the panel (activating it) and plays its entrance; `done` runs when the panel's
    /// own entrance has ended.
    void moveIn(Object& panel, bool withChildren = true, std::function<void()> done = {});
    /// Plays the panel's exit; `done` runs when it has ended.
    void moveOut(Object& panel, bool withChildren = true, std::function<void()> done = {});
    /// Puts the panel in its moved-out state at once, without animation.
    void snapOut(Object& panel, bool withChildren = true);

    bool autoAnimation() const { return autoAnimation_; }
    void setAutoAnimation(bool on) { autoAnimation_ = on; }
    /// Turns the canvas's input raycaster on (or off), so that it takes touches.
    void enableRaycaster(Canvas& canvas, bool on = true);

    /// Used by PanelAnimation when its element is shown.
    void shown(PanelAnimation& element);
    void onAnimate() override;

private:
    std::vector<PanelAnimation*> collect(Object& panel, bool withChildren) const;
    /// Offsets of the elements to slide them off screen, measured at their rest places.
    void measureOutOffsets(const std::vector<PanelAnimation*>& elements, bool entering);
    void play(PanelAnimation& element, bool entering, std::function<void()> done);
    static void apply(PanelAnimation& element, const PanelMove& move, float shown);

    bool autoAnimation_ = true;
    bool activating_ = false;
    std::vector<Ref<PanelAnimation>> autoQueue_;
};

}  // namespace velkrin::ui
