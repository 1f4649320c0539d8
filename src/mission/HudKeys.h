#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace velkrin {
namespace ui {
class Button;
}

/// On desktop the look holds the mouse, so a click always fires; the HUD's buttons answer
/// keys instead, and show them. Each key presses its button exactly as a tap would; the
/// hints step aside while the touch controls are in use.
class HudKeys : public Behaviour {
public:
    struct Key {
        std::string action;  // the key binding's action ("First Aid")
        Ref<ui::Button> button;
        Ref<Object> hint;    // the key's label on the button
    };
    std::vector<Key> keys;

    void update() override;
};

}  // namespace velkrin
