#pragma once
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"

namespace velkrin {

class Image;
class ScreenOverlay;

/// The red flash of a hit: a full-screen picture that fades from its colour to clear, then
/// removes itself.
class PainFade : public Behaviour {
public:
    /// Starts a flash on a new object "PainFade" in front of everything.
    static PainFade* FadeIn(Engine& engine, const Color& color,
                            std::shared_ptr<const Image> texture, float fadeLength);

    Ref<ScreenOverlay> picture;

private:
    Routine fade(Color color, float fadeLength);
};

}  // namespace velkrin
