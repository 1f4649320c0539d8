#pragma once
#include <memory>

#include "platform/image/Image.h"
#include "platform/math/Math.h"
#include "platform/render/RenderComponent.h"

namespace velkrin {

/// A picture over the whole screen, drawn last (after the 2D layers) while enabled: the
/// screen fade, the pain flash. Without a texture it is a plain colour; alpha fades it.
class ScreenOverlay : public RenderComponent {
public:
    Color color = Color::black();
    std::shared_ptr<const Image> texture;
    /// Lower orders are drawn first.
    int order = 0;
};

}  // namespace velkrin
