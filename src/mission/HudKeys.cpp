/*
 * Every frame, brings each HUD key in line with the current input: hints are hidden while the
 * touch controls are shown, labels are rewritten from the first bound key, and a press clicks the
 * button. The bindings are read anew each time, so a rebound key shows at the next update.
 */
#include "mission/HudKeys.h"

#include "platform/core/Engine.h"
#include "platform/input/InputService.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace velkrin {

namespace {
constexpr float kHintPadding = 14, kHintLetter = 13;  // reference pixels
}  // namespace

std::string HudKeys::hintName(const std::string& key) {
    if (key == "Escape") return "Esc";
    // The prefix is six characters long, so index 6 is the first letter of the button's name.
    if (key.rfind("Mouse ", 0) == 0) return "M" + key.substr(6, 1);  // "Mouse Left": "ML"
    return key;
}

void HudKeys::update() {
    auto* input = engine().service<InputService>();
    const bool touching = input->touchControls().shown();
    for (const Key& key : keys) {
        if (key.hint && key.hint->activeSelf() == touching) key.hint->setActive(!touching);
        if (ui::Text* label = key.label.get(); label && !key.shows.empty()) {
            const auto& bound = input->bindings().keysFor(key.shows);
            std::string name = bound.empty() ? "-" : hintName(bound.front());
            if (label->text != name) {
                label->text = name;
                // Resized only when the name changes: "Esc" gives 14 + 13 * 3 = 53 reference
                // pixels.
                if (auto* tag = key.hint ? key.hint->getComponent<ui::RectTransform>() : nullptr)
                    tag->sizeDelta.x = kHintPadding + kHintLetter * static_cast<float>(name.size());
            }
        }
        if (key.button && key.button->acceptsPointer() &&
            input->state().getButtonDown(key.action))
            key.button->click();
    }
}

}  // namespace velkrin
