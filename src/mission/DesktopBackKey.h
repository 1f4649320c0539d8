#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin {
namespace ui {
class Button;
}

/// On desktop the back key (Escape) presses the HUD's pause button, and in the pause panel
/// its resume button, exactly as a tap on them would.
class DesktopBackKey : public Behaviour {
public:
    Ref<ui::Button> pauseButton;
    Ref<ui::Button> resumeButton;
    void update() override;
};

}  // namespace velkrin
