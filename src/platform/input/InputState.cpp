/*
 * Collects button and axis changes as they arrive and folds them into a view that is fixed for one
 * frame. The setters touch only live per-source values, motion and edge counters, and the getters
 * read only what commitFrame last wrote, so a change stays invisible until the next commit.
 * Setters create a name on first use, while getters treat an unknown name as released or zero and
 * add no entry.
 */
#include "platform/input/InputState.h"

namespace velkrin {

InputState::Button& InputState::button(std::string_view name) {
    auto it = buttons_.find(name);
    if (it == buttons_.end()) it = buttons_.emplace(std::string(name), Button{}).first;
    return it->second;
}

InputState::Axis& InputState::axis(std::string_view name) {
    auto it = axes_.find(name);
    if (it == axes_.end()) it = axes_.emplace(std::string(name), Axis{}).first;
    return it->second;
}

bool InputState::getButton(std::string_view name) const {
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second.held;
}

bool InputState::getButtonDown(std::string_view name) const {
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second.pressed;
}

bool InputState::getButtonUp(std::string_view name) const {
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second.released;
}

float InputState::getAxis(std::string_view name) const {
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.0f : it->second.value;
}

// Counts edges of the combined state, not of one source: if Keyboard already holds the button, a
// Touch press leaves downs alone, and ups rises only when the last holder lets go.
void InputState::change(Button& b, InputSource source, bool held) {
    const bool before = b.combined();
    b.live[static_cast<size_t>(source)] = held;
    const bool after = b.combined();
    if (after && !before) ++b.downs;
    if (before && !after) ++b.ups;
}

void InputState::setButton(std::string_view name, bool held, InputSource source) {
    change(button(name), source, held);
}

void InputState::setAxis(std::string_view name, float value, InputSource source) {
    axis(name).level[static_cast<size_t>(source)] = value;
}

void InputState::addAxisMotion(std::string_view name, float delta) {
    axis(name).motion += delta;
}

void InputState::releaseAll(InputSource source) {
    const auto index = static_cast<size_t>(source);
    for (auto& [name, b] : buttons_) change(b, source, false);
    for (auto& [name, a] : axes_) a.level[index] = 0;
}

void InputState::commitFrame() {
    for (auto& [name, b] : buttons_) {
        // A click or tap pressed and let go between two frames is held for one frame, so
        // what reads "held" (a trigger) sees it too, and is released in the next.
        const bool tapped = b.downs > 0 && !b.combined();
        b.held = b.combined() || tapped;
        b.pressed = b.downs > 0;
        // A held button let go and pressed again between commits has ups = 1 and downs = 1, so
        // released and pressed both show while held stays true.
        b.released = (b.ups > 0 && !tapped) || b.releaseDue;
        b.releaseDue = tapped;
        b.downs = b.ups = 0;
    }
    for (auto& [name, a] : axes_) {
        // Motion lasts one frame, levels stay until their source changes them. Sources add without
        // a clamp: 1 from Keyboard and 1 from Touch read as 2.
        a.value = a.motion;
        for (float level : a.level) a.value += level;
        a.motion = 0;
    }
}

}  // namespace velkrin
