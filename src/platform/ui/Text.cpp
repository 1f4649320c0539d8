/*
 * Fits, lays out and draws a text element, working between reference pixels and the pixels of the
 * rasterised font. A draw first shrinks or shortens the words if a minimum size is set, then
 * fetches a font for the on-screen size, lays the words out in font pixels and emits a quad per
 * glyph for each pass. The fitting and the layout are cached separately, each beside the inputs it
 * was made from, and redone when one of those differs.
 */
#include "platform/ui/Text.h"

#include <algorithm>

#include "platform/ui/DrawBuilder.h"

namespace velkrin::ui {
namespace {
// Exact float comparison is enough here: a tiny difference only costs another layout.
bool sameBox(const TextBox& a, const TextBox& b) {
    return a.width == b.width && a.height == b.height && a.wrap == b.wrap &&
           a.horizontal == b.horizontal && a.vertical == b.vertical &&
           a.lineSpacing == b.lineSpacing;
}
}  // namespace

Vec2 Text::measureAt(FontCache& fonts, const std::string& words, float size, float maxWidth) const {
    Font* font = fonts.get(style, size);
    if (!font) return {0, 0};
    // Font pixels per unit of `size`. The width limit is multiplied by it and the result divided
    // by it, so a font whose pixel size differs from the requested one still measures in the
    // caller's units.
    float k = font->pixelSize() / size;
    TextBox box;
    box.wrap = wrap && maxWidth > 0;
    box.width = maxWidth * k;
    box.lineSpacing = lineSpacing;
    TextLayout l = layoutText(*font, words, box);
    return {l.width / k, l.height / k};
}

Vec2 Text::measure(FontCache& fonts, float maxWidth) const {
    return measureAt(fonts, text, fontSize, maxWidth);
}

Text::Fitted Text::fit(FontCache& fonts, Vec2 box) const {
    Fitted f{text, fontSize, measureAt(fonts, text, fontSize, box.x)};
    if (minimumFontSize <= 0 || minimumFontSize >= fontSize) return f;
    // Only height is tested; the box width acts through wrapping. Sizes drop by one and stop
    // exactly at the minimum: from 20 down to 18.5 the tries are 19 and 18.5.
    while (f.size.y > box.y && f.fontSize > minimumFontSize) {
        f.fontSize = std::max(minimumFontSize, f.fontSize - 1);
        f.size = measureAt(fonts, text, f.fontSize, box.x);
    }
    // Still too tall at the least size: the words that fit, and a sign that there is more.
    std::string kept = text;
    // Each pass cuts one more word from `kept`, which never holds the dots, so they don't pile up.
    // "Ammo, armor, medals" becomes "Ammo, armor..." and then "Ammo...".
    while (f.size.y > box.y) {
        size_t cut = kept.find_last_of(' ');
        // With no space left to cut at, the text is returned even if it is still too tall.
        if (cut == std::string::npos || cut == 0) break;
        kept.resize(cut);
        while (!kept.empty() && (kept.back() == ',' || kept.back() == ':' || kept.back() == ' '))
            kept.pop_back();
        f.text = kept + "...";
        f.size = measureAt(fonts, f.text, f.fontSize, box.x);
    }
    return f;
}

void Text::relayout(Font& font, const std::string& shown, const TextBox& box) {
    // A glyph added to the atlas does not move the others, but a new layout is cheap.
    if (laidOutText_ == shown && laidOutPixelSize_ == font.pixelSize() &&
        sameBox(laidOutBox_, box) && laidOutAtlasVersion_ == font.atlas().version)
        return;
    layout_ = layoutText(font, shown, box);
    laidOutText_ = shown;
    laidOutPixelSize_ = font.pixelSize();
    laidOutBox_ = box;
    // Read after layoutText, so any change that call makes to the atlas is already counted and
    // doesn't force another layout on the next draw.
    laidOutAtlasVersion_ = font.atlas().version;
}

void Text::draw(DrawContext& ctx) {
    if (text.empty() || fontSize <= 0) return;
    Vec2 rectSize(ctx.rect.width, ctx.rect.height);
    // Fitting can lay the text out many times, so it is repeated only when one of these inputs
    // changes.
    if (minimumFontSize > 0 && (fittedFor_ != text || fittedBox_ != rectSize ||
                                fittedFrom_ != fontSize || fittedDownTo_ != minimumFontSize)) {
        fitted_ = fit(ctx.fonts, rectSize);
        fittedFor_ = text;
        fittedBox_ = rectSize;
        fittedFrom_ = fontSize;
        fittedDownTo_ = minimumFontSize;
    }
    const std::string& shown = minimumFontSize > 0 ? fitted_.text : text;
    const float size = minimumFontSize > 0 ? fitted_.fontSize : fontSize;
    // Asks for the size in window pixels: 24 at a canvas scale of 1.5 requests 36, and a font of
    // that size gives k = 1.5 below.
    Font* font = ctx.fonts.get(style, size * ctx.canvasScale);
    if (!font) return;
    float k = font->pixelSize() / size;  // font pixels per reference pixel
    TextBox box;
    box.width = ctx.rect.width * k;
    box.height = ctx.rect.height * k;
    box.wrap = wrap;
    box.horizontal = horizontalAlign;
    box.vertical = verticalAlign;
    box.lineSpacing = lineSpacing;
    relayout(*font, shown, box);

    // Glyph positions return to reference pixels because toScreen applies the canvas scale itself.
    float toReference = 1.0f / k;
    Vec2 origin = ctx.rect.min();
    if (shadow)
        drawGlyphs(ctx, *font, toReference, origin + shadowOffset,
                   drawColor(shadowColor, ctx.alpha));
    if (outline) {
        // The diagonals use 0.7, about 1/√2, so all eight copies lie at nearly the same distance.
        // They are drawn before the main text, which then covers their middle.
        const Vec2 directions[8] = {{1, 0},       {-1, 0},       {0, 1},        {0, -1},
                                    {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}};
        Color oc = drawColor(outlineColor, ctx.alpha);
        for (Vec2 d : directions)
            drawGlyphs(ctx, *font, toReference, origin + d * outlineWidth, oc);
    }
    drawGlyphs(ctx, *font, toReference, origin, drawColor(color, ctx.alpha));
}

void Text::drawGlyphs(DrawContext& ctx, const Font& font, float toReference, Vec2 offset,
                      const Color& c) {
    const velkrin::Image& atlas = font.atlas();
    Vec2 texSize(atlas.width, atlas.height);
    for (const PlacedGlyph& g : layout_.glyphs) {
        Rect r{offset.x + g.x0 * toReference, offset.y + g.y0 * toReference,
               (g.x1 - g.x0) * toReference, (g.y1 - g.y0) * toReference};
        // Atlas pixels become fractions of the texture size: pixel 64 in a 256-wide atlas is 0.25.
        Vec2 uvMin = Vec2(g.atlasX, g.atlasY) / texSize;
        Vec2 uvMax = Vec2(g.atlasX + g.width, g.atlasY + g.height) / texSize;
        ctx.out.quad(ctx.toScreen, r, uvMin, uvMax, &atlas, c);
    }
}

}  // namespace velkrin::ui
