/*
 * Accepts a name if it matches a fixed mouse button name or, failing that, SDL's key table.
 */
#include "platform/input/KeyNames.h"

#include <SDL.h>

#include <string>
#include <strings.h>

namespace velkrin {

bool isKeyName(std::string_view name) {
    // The C calls below stop at a NUL, so "W\0x" would otherwise pass as "W".
    if (name.empty() || name.find('\0') != std::string_view::npos) return false;
    const std::string text(name);
    for (const char* button : {"Mouse Left", "Mouse Right", "Mouse Middle", "Mouse Other"})
        if (strcasecmp(text.c_str(), button) == 0) return true;
    // The name table needs no SDL_Init.
    return SDL_GetKeyFromName(text.c_str()) != SDLK_UNKNOWN;
}

}  // namespace velkrin
