/*
 * Breaks text into lines that fit a box and places a rectangle for each visible glyph, with its
 * position in the font's atlas. layoutText decodes the text, lets LineBreaker find the lines and
 * their widths, then aligns the block and each line before walking the characters with a pen.
 * Measuring asks the font for each glyph, so new characters may be drawn into the atlas along the
 * way.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/text/Utf8.h"

namespace velkrin {
namespace {

struct Line {
    size_t begin, end;  // code point range, without the break
    float width;
};

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

// Refers to the font and the text without copying them, so both must outlive it. A limit of -1
// turns wrapping off.
class LineBreaker {
public:
    LineBreaker(Font& font, const std::u32string& text, const TextBox& box)
        : font_(font), text_(text), limit_(box.wrap && box.width > 0 ? box.width : -1) {}

    std::vector<Line> run() {
        size_t start = 0;
        // The end of the text counts as a line break, so empty text gives one empty line and "a\n"
        // gives two lines.
        for (size_t i = 0; i <= text_.size(); ++i)
            if (i == text_.size() || text_[i] == U'\n') {
                breakParagraph(start, i);
                start = i + 1;
            }
        return std::move(lines_);
    }

    // Includes the kerning with the next character. Line widths and the drawing pen both use this
    // method, so alignment matches what is drawn.
    float advance(size_t i) const {
        float a = font_.glyph(text_[i]).advance;
        if (i + 1 < text_.size()) a += font_.kerning(text_[i], text_[i + 1]);
        return a;
    }

private:
    void breakParagraph(size_t begin, size_t end) {
        size_t lineStart = begin, lastSpace = std::u32string::npos;
        float width = 0, widthAtSpace = 0;
        for (size_t i = begin; i < end; ++i) {
            float a = advance(i);
            // A space may hang over the edge rather than start a new line. `i > lineStart` leaves
            // at least one character on a line, even in a box narrower than a glyph.
            if (limit_ > 0 && width + a > limit_ && !isSpace(text_[i]) && i > lineStart) {
                if (lastSpace != std::u32string::npos) {
                    // With 10-pixel characters and a limit of 50, "abc defg" overflows at "e". The
                    // line "abc" ends with width 30, the space is dropped, and the new line
                    // already holds "d", hence the measured width of 10.
                    lines_.push_back({lineStart, lastSpace, widthAtSpace});
                    lineStart = lastSpace + 1;
                    width = measure(lineStart, i);
                } else {
                    lines_.push_back({lineStart, i, width});
                    lineStart = i;
                    width = 0;
                }
                // The remembered space now lies before the new line and must not be used again.
                lastSpace = std::u32string::npos;
            }
            if (isSpace(text_[i])) {
                lastSpace = i;
                // Taken before the space is added, so a line broken there is aligned without it.
                widthAtSpace = width;
            }
            width += a;
        }
        lines_.push_back({lineStart, end, width});
    }

    float measure(size_t begin, size_t end) const {
        float w = 0;
        for (size_t i = begin; i < end; ++i) w += advance(i);
        return w;
    }

    Font& font_;
    const std::u32string& text_;
    float limit_;
    std::vector<Line> lines_;
};

// Mode 0 is the start, 1 the middle, anything else the end. Negative free space is kept, so
// centred text too big for the box sticks out equally on both sides.
float alignOffset(float free, int mode) {
    return mode == 0 ? 0 : mode == 1 ? free * 0.5f : free;
}

}  // namespace

TextLayout layoutText(Font& font, std::string_view utf8, const TextBox& box) {
    std::u32string text = decodeUtf8(utf8);
    LineBreaker breaker(font, text, box);
    std::vector<Line> lines = breaker.run();

    TextLayout out;
    out.lineCount = static_cast<int>(lines.size());
    float step = font.lineHeight() * box.lineSpacing;
    // Line spacing applies only between lines: three lines of height 20 at spacing 1.5 give 20 + 2
    // * 30 = 80.
    out.height = font.lineHeight() + step * (out.lineCount - 1);
    for (const Line& l : lines) out.width = std::max(out.width, l.width);

    float top = alignOffset(box.height - out.height, static_cast<int>(box.vertical));
    for (size_t n = 0; n < lines.size(); ++n) {
        const Line& line = lines[n];
        float pen = alignOffset(box.width - line.width, static_cast<int>(box.horizontal));
        float baseline = top + font.ascent() + step * n;
        for (size_t i = line.begin; i < line.end; ++i) {
            const GlyphMetrics& g = font.glyph(text[i]);
            if (g.width > 0) {
                // Whole pixels keep the glyphs sharp.
                float x0 = std::round(pen + g.offsetX), y0 = std::round(baseline + g.offsetY);
                out.glyphs.push_back(
                    {x0, y0, x0 + g.width, y0 + g.height, g.atlasX, g.atlasY, g.width, g.height});
            }
            // The pen moves for blank glyphs too and is never rounded, so rounding errors do not
            // add up along the line.
            pen += breaker.advance(i);
        }
    }
    return out;
}

}  // namespace velkrin
