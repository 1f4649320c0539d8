#pragma once
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"

namespace velkrin {

class Image;
class ScreenOverlay;

/// The red flash of a hit: a full-screen picture that fades from its colour to clear, then
/// removes itself. There is one flash at a time: a hit while one fades restarts it from the
/// stronger of the two, so a flurry of bites never paints the screen (and the HUD) solid.
class PainFade : public Behaviour {
public:
    /// The strongest a flash gets, whatever the colour asks for: the fight stays visible.
    static constexpr float kMaxOpacity = 0.4f;

    /// Starts a flash on the object "PainFade" in front of everything, or refreshes the one
    /// already fading.
    static PainFade* FadeIn(Engine& engine, const Color& color,
                            std::shared_ptr<const Image> texture, float fadeLength);

    Ref<ScreenOverlay> picture;

private:
    void restart(Color color, float fadeLength);
    Routine fade(Color color, float fadeLength);
};

}  // namespace velkrin
