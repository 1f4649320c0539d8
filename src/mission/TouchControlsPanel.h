#pragma once
#include "platform/core/Component.h"

namespace velkrin {

/// On the HUD's controls panel: the on-screen touch controls show while it is shown.
class TouchControlsPanel : public Component {
public:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace velkrin
