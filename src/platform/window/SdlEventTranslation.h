#pragma once
#include "platform/events/InputEvent.h"

union SDL_Event;

namespace velkrin {

/// Turns one SDL event into the engine's InputEvent; false for events the game does not
/// see. `windowWidth` and `windowHeight` scale finger positions to window pixels.
bool translateEvent(const SDL_Event& event, int windowWidth, int windowHeight, InputEvent& out);

}  // namespace velkrin
