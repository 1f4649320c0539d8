#pragma once
#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"
#include "state/GameLayers.h"

namespace velkrin {

class ScreenOverlay;

/// A full-screen colour fade of the player's scene: in (from the colour to clear), or out
/// (to the colour, then the scene reloads). The fade object outlives the reload it causes
/// and removes itself.
class LevelLoadFade : public Behaviour {
public:
    static constexpr int kFadeLayer = layers::kFade;

    /// Starts a fade on a new object named "LevelLoadFadeobj" kept alive across loads.
    static LevelLoadFade* FadeAndLoadLevel(Engine& engine, const Color& color, float fadeLength,
                                           bool fadeIn);

    Ref<Object> LevelLoadFadeobj;

private:
    Routine fade(Color color, float fadeLength, bool fadeIn);
    Ref<ScreenOverlay> picture_;
};

}  // namespace velkrin
