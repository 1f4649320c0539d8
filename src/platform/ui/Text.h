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
    /// Above 0, a text taller than its box at `fontSize` is set smaller, down to this size;
    /// what still does not fit ends at the last whole word that does, followed by "...".
    float minimumFontSize = 0;

    bool shadow = false;
    Color shadowColor{0, 0, 0, 0.6f};
    Vec2 shadowOffset{1.5f, 1.5f};
    bool outline = false;
    Color outlineColor{0, 0, 0, 0.85f};
    float outlineWidth = 1.5f;

    /// The size the text takes at `fontSize`, wrapped at `maxWidth` when wrapping is on and
    /// maxWidth > 0; zero when no font is available.
    Vec2 measure(FontCache& fonts, float maxWidth = 0) const;

    /// What is drawn in a box of that size (reference pixels): the words and their size,
    /// after the fitting of `minimumFontSize`.
    struct Fitted {
        std::string text;
        float fontSize = 0;
        Vec2 size{0, 0};  // of the glyphs
    };
    Fitted fit(FontCache& fonts, Vec2 box) const;

    void draw(DrawContext& context) override;

private:
    void drawGlyphs(DrawContext& ctx, const Font& font, float toReference, Vec2 offset,
                    const Color& c);
    void relayout(Font& font, const std::string& shown, const TextBox& box);
    Vec2 measureAt(FontCache& fonts, const std::string& words, float size, float maxWidth) const;

    // The last layout, kept while the text, font size and box stay the same.
    TextLayout layout_;
    std::string laidOutText_;
    float laidOutPixelSize_ = 0;
    TextBox laidOutBox_;
    uint32_t laidOutAtlasVersion_ = 0;
    // The last fitting, kept while the text, its sizes and the box stay the same.
    Fitted fitted_;
    std::string fittedFor_;
    Vec2 fittedBox_{-1, -1};
    float fittedFrom_ = 0, fittedDownTo_ = 0;
};

}  // namespace velkrin::ui
