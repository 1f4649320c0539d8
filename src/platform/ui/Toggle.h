#pragma once
#include <functional>
#include <vector>

#include "platform/ui/Selectable.h"

namespace velkrin::ui {

/// An on/off switch. Its value-changed actions run only when the state really changes.
class Toggle : public Selectable {
public:
    /// Shown while the toggle is on (a check mark or a knob); may be empty.
    Ref<Graphic> graphic;
    std::vector<std::function<void(bool)>> onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

    void pointerUp(bool clicked) override;
    void awake() override;

private:
    void showState();
    bool isOn_ = false;
};

}  // namespace velkrin::ui
