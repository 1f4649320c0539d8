#pragma once
#include <string_view>
#include <vector>

#include "platform/text/Font.h"

namespace velkrin {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// The box the text is laid out in, in the font's pixels.
struct TextBox {
    float width = 0;   // with wrap: the line length; else only used to align
    float height = 0;  // only used to align
    bool wrap = false;
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    float lineSpacing = 1;  // times the font's line height
};

/// One glyph's quad, from the box's top-left corner, and its place in the atlas.
struct PlacedGlyph {
    float x0, y0, x1, y1;
    int atlasX, atlasY, width, height;
};

/// A text laid out in glyphs, with its size and line count.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    float width = 0;   // of the longest line
    float height = 0;  // of all lines
    int lineCount = 0;
};

/// Lays out UTF-8 text: breaks at "\n" and, when wrapping, between words (a word longer
/// than the line is broken between characters), then aligns each line in the box.
TextLayout layoutText(Font& font, std::string_view utf8, const TextBox& box);

}  // namespace velkrin
