#pragma once
#include "platform/core/Component.h"

namespace velkrin::ui {

/// Clips everything below the element to its rectangle (on screen, before rotation): what
/// lies outside is neither drawn nor hit by the pointer. Scrolling lists use it.
class RectMask : public Component {};

}  // namespace velkrin::ui
