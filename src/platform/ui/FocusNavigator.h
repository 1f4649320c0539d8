#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace velkrin {
struct InputEvent;
}

namespace velkrin::ui {

class Button;
class Image;

/// Keyboard and pad navigation over the buttons of its canvas: the arrow keys or the pad's
/// cross move a visible focus frame to the nearest button in that direction, Enter or the
/// pad's A presses it. The frame shows only once a key or the pad has been used and hides
/// again when the mouse moves or the screen is touched.
class FocusNavigator : public Behaviour {
public:
    /// Drawn around the focused button; the last child of the canvas, so it is on top.
    Ref<Image> frame;
    /// Reference pixels the frame stands out around the button.
    float margin = 6;

    void awake() override;
    void onDestroy() override;
    void lateUpdate() override;

    Button* focused() const { return focused_.get(); }

private:
    void receive(const InputEvent& e);
    void move(Vec2 direction);
    void press();
    void placeFrame();

    Ref<Button> focused_;
    bool showing_ = false;
    int listener_ = 0;
};

}  // namespace velkrin::ui
