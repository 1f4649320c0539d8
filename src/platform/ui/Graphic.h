#pragma once
#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/ui/Affine2D.h"

namespace velkrin {
class FontCache;
}

namespace velkrin::ui {

class DrawBuilder;
class RectTransform;
class SpriteAtlas;

/// What a graphic needs to draw itself: where it is and the shared resources.
struct DrawContext {
    DrawBuilder& out;
    const Affine2D& toScreen;
    Rect rect;          // the element's rectangle in its own coordinates
    float alpha;        // the opacity of its parents and itself
    float canvasScale;  // window pixels per reference pixel
    const SpriteAtlas& sprites;
    FontCache& fonts;
};

/// A drawn UI element (image or text) on an object with a RectTransform. A graphic that is
/// a raycast target catches the pointer: the press goes to the nearest button, slider or
/// toggle at or above it, and nothing below it is hit.
class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    /// Multiplies the colour; buttons and toggles set it for their pressed and disabled looks.
    Color tint() const { return tint_; }
    void setTint(const Color& tint) { tint_ = tint; }
    /// The colour it is drawn with, tint and the context's opacity applied.
    Color drawColor(const Color& base, float alpha) const;

    virtual void draw(DrawContext& context) = 0;

private:
    Color tint_ = Color::white();
};

}  // namespace velkrin::ui
