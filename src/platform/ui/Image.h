#pragma once
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace velkrin::ui {

enum class ImageType {
    Simple,  // the sprite stretched over the rectangle
    Sliced,  // nine-slice: the sprite's border keeps its size, the middle stretches
    Filled,  // only `fillAmount` of the sprite, cut as `fillMethod` says
};

enum class FillMethod {
    Horizontal,  // from the left (from the right with fillFromEnd)
    Vertical,    // from the bottom (from the top with fillFromEnd)
    Radial,      // clockwise from twelve o'clock (counter-clockwise with fillFromEnd)
};

/// A sprite or a plain colour over the element's rectangle.
class Image : public Graphic {
public:
    /// No sprite: a plain colour.
    Sprite sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    bool fillFromEnd = false;
    /// Fits the sprite inside the rectangle with its own proportions.
    bool preserveAspect = false;
    /// Reference pixels drawn per border pixel of a sliced sprite.
    float borderScale = 1;

    void draw(DrawContext& context) override;

private:
    void drawSimple(DrawContext& context, const Sprite& s, const Rect& rect, const Color& c);
    void drawSliced(DrawContext& context, const Sprite& s, const Rect& rect, const Color& c);
    void drawFilled(DrawContext& context, const Sprite& s, const Rect& rect, const Color& c);
    void drawRadial(DrawContext& context, const Sprite& s, const Rect& rect, const Color& c,
                    float amount);
};

}  // namespace velkrin::ui
