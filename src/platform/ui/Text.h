#pragma once
#include <string>

#include "platform/text/FontCache.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Graphic.h"

namespace velkrin::ui {

/// UTF-8 text in the element's rectangle. The font is rasterised at the size it appears on
/// screen, so text stays sharp at every resolution. Labels do not catch the pointer by
/// default, so a press on a button's caption reaches the button.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    /// In reference pixels (the line height on a 720-pixel-high screen).
    float fontSize = 24;
    FontStyle style = FontStyle::Regular;
    HorizontalAlign horizontalAlign = HorizontalAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    bool wrap = true;
    float lineSpacing = 1;

    bool shadow = false;
    Color shadowColor{0, 0, 0, 0.6f};
    Vec2 shadowOffset{1.5f, 1.5f};
    bool outline = false;
    Color outlineColor{0, 0, 0, 0.85f};
    float outlineWidth = 1.5f;

    /// The size the text takes at `fontSize`, wrapped at `maxWidth` when wrapping is on and
    /// maxWidth > 0; zero when no font is available.
    Vec2 measure(FontCache& fonts, float maxWidth = 0) const;

    void draw(DrawContext& context) override;

private:
    void drawGlyphs(DrawContext& ctx, const Font& font, float toReference, Vec2 offset,
                    const Color& c);
    void relayout(Font& font, const TextBox& box);

    // The last layout, kept while the text, font size and box stay the same.
    TextLayout layout_;
    std::string laidOutText_;
    float laidOutPixelSize_ = 0;
    TextBox laidOutBox_;
    uint32_t laidOutAtlasVersion_ = 0;
};

}  // namespace velkrin::ui
