#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin {
namespace ui {
class Button;
}

/// On desktop the back key (Escape) presses the HUD's pause button, in the pause panel its
/// resume button, and in the settings over it their back button, exactly as a tap would.
class DesktopBackKey : public Behaviour {
public:
    Ref<ui::Button> pauseButton;
    Ref<ui::Button> resumeButton;
    Ref<ui::Button> settingsBackButton;
    void update() override;
};

}  // namespace velkrin
