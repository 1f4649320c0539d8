#pragma once
#include <functional>
#include <vector>

#include "platform/ui/Selectable.h"

namespace velkrin::ui {

/// Runs its click actions when pressed and released over it.
class Button : public Selectable {
public:
    /// The scene's actions for a click, run in order.
    std::vector<std::function<void()>> onClick;

    /// Clicks it as the pointer would: nothing happens unless it accepts the pointer.
    void click();
    void pointerUp(bool clicked) override;
};

}  // namespace velkrin::ui
