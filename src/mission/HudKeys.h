#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace velkrin {
namespace ui {
class Button;
class Text;
}

/// On desktop the look holds the mouse, so a click always fires; the HUD's buttons answer
/// keys instead, and show them. Each key presses its button exactly as a tap would; the
/// hints step aside while the touch controls are in use, and read the keys as bound now.
class HudKeys : public Behaviour {
public:
    struct Key {
        std::string action;  // the key binding's action that presses the button ("First Aid")
        Ref<ui::Button> button;
        Ref<Object> hint;    // the key's label on the button
        /// The action whose first key the label shows; empty: the label keeps its text.
        std::string shows;
        Ref<ui::Text> label;
    };
    std::vector<Key> keys;

    void update() override;
    /// A key's name as a hint shows it: short enough for a button's corner.
    static std::string hintName(const std::string& key);
};

}  // namespace velkrin
