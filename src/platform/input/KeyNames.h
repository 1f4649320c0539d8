#pragma once
#include <string_view>

namespace velkrin {

/// Whether a key event can carry this name: a key the window knows ("W", "Left Shift",
/// "Escape", in any letter case) or a mouse button ("Mouse Left", "Mouse Right", "Mouse
/// Middle", "Mouse Other").
bool isKeyName(std::string_view name);

}  // namespace velkrin
