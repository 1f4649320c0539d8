#pragma once
#include "platform/core/Component.h"

namespace velkrin {

/// On a panel that needs the pointer (pause, results, offers): while it is shown, the mouse
/// leaves look mode and the touch controls let go.
class PointerReleasePanel : public Component {
public:
    void onEnable() override;
    void onDisable() override;

private:
    bool holding_ = false;
};

}  // namespace velkrin
