#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace velkrin {
struct InputEvent;
}

namespace velkrin::ui {

class Image;
class Selectable;

/// Keyboard and pad navigation over the buttons, switches and sliders of its canvas: the
/// arrow keys or the pad's cross move a visible focus frame to the nearest one in that
/// direction, Enter or the pad's A presses a button or flips a switch, and left and right
/// move a focused slider by a twentieth of its range. The frame shows only once a key or the
/// pad has been used and hides again when the mouse moves or the screen is touched.
class FocusNavigator : public Behaviour {
public:
    /// Drawn around the focused button; the last child of the canvas, so it is on top.
    Ref<Image> frame;
    /// Reference pixels the frame stands out around the button.
    float margin = 6;

    void awake() override;
    void onDestroy() override;
    void lateUpdate() override;

    Selectable* focused() const { return focused_.get(); }

private:
    void receive(const InputEvent& e);
    void move(Vec2 direction);
    /// Moves a focused slider along; false when the focus is not on one.
    bool slide(float direction);
    void press();
    void placeFrame();

    Ref<Selectable> focused_;
    bool showing_ = false;
    int listener_ = 0;
};

}  // namespace velkrin::ui
