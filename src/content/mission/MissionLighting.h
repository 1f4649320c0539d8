#pragma once

namespace velkrin {
class Engine;
}

namespace velkrin::content {

/// The mission's evening: a low sun, fog and the sky's colours.
void buildMissionLighting(Engine& engine);

}  // namespace velkrin::content
