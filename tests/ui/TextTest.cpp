/*
 * Covers the path from bytes to placed text: UTF-8 decoding, line layout, the glyph atlas, fitting
 * a label to its box, and the refusal of missing or damaged fonts. The layout tests share a
 * FontCache and a 20-pixel regular font, and are skipped where no font is available. Exact glyph
 * sizes depend on the installed font, so those tests check limits and relations rather than exact
 * positions.
 */
#include <gtest/gtest.h>

#include "platform/text/FontCache.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Text.h"

namespace velkrin {
namespace {

TEST(Utf8Test, DecodesEveryLengthAndReplacesBrokenSequences) {
    struct Case {
        const char* text;
        std::u32string expected;
    };
    // A broken sequence yields one U+FFFD as a whole, not one per byte: the three surrogate bytes
    // give a single mark. Some literals are split because a hex escape swallows every hex digit
    // after it, so "\xAC" followed directly by 5 would be read as one escape.
    const Case cases[] = {
        {"Ammo", U"Ammo"},
        {"Caf\xC3\xA9", U"Caf\u00E9"},
        {"\xE2\x82\xAC"
         "5",
         U"\u20AC5"},
        {"\xF0\x9F\x92\x80", U"\U0001F480"},
        {"a\xC3", U"a\uFFFD"},  // cut short at the end
        {"\xC3"
         "b",
         U"\uFFFDb"},                 // lead byte without its continuation
        {"\xC0\xAF", U"\uFFFD"},      // overlong encoding
        {"\xED\xA0\x80", U"\uFFFD"},  // surrogate
        {"\x80x", U"\uFFFDx"},        // stray continuation byte
    };
    for (const auto& c : cases) EXPECT_EQ(decodeUtf8(c.text), c.expected) << c.text;
}

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so the null font is not dereferenced
        // there.
        if (!fonts.available()) GTEST_SKIP() << fonts.error();
        font = fonts.get(FontStyle::Regular, 20);
    }
    FontCache fonts;
    Font* font = nullptr;
};

TEST_F(TextLayoutTest, WrapsBetweenWordsWithinTheWidth) {
    TextBox box;
    box.width = 150;
    box.wrap = true;
    TextLayout l = layoutText(*font, "Kill twenty zombies before the sun goes down", box);
    EXPECT_GE(l.lineCount, 3);
    EXPECT_LE(l.width, 150.0f);
    // Half a pixel of slack, since a glyph's ink may reach slightly past its advance.
    for (const PlacedGlyph& g : l.glyphs) EXPECT_LE(g.x1, 150.5f);
    TextLayout unwrapped = layoutText(*font, "Kill twenty zombies before the sun goes down", {});
    EXPECT_EQ(unwrapped.lineCount, 1);
    EXPECT_EQ(unwrapped.glyphs.size(), l.glyphs.size());  // spaces at breaks draw nothing anyway
}

TEST_F(TextLayoutTest, BreaksAtNewLinesAndInsideWordsLongerThanTheLine) {
    TextBox box;
    box.width = 60;
    box.wrap = true;
    // The empty line between the two newlines counts, which makes four. The default box does not
    // wrap, so only the newlines break here.
    EXPECT_EQ(layoutText(*font, "A\nB\n\nC", {}).lineCount, 4);
    // There is no space to break at, so the word has to be split between letters to stay within
    // 60.
    TextLayout l = layoutText(*font, "SUPERCALIFRAGILISTIC", box);
    EXPECT_GE(l.lineCount, 3);
    EXPECT_LE(l.width, 60.0f);
}

TEST_F(TextLayoutTest, AlignsLinesInTheBox) {
    TextBox box;
    box.width = 300;
    box.height = 100;
    box.horizontal = HorizontalAlign::Right;
    box.vertical = VerticalAlign::Bottom;
    TextLayout l = layoutText(*font, "WAVE 3", box);
    float right = 0, bottom = 0;
    for (const PlacedGlyph& g : l.glyphs) {
        right = std::max(right, g.x1);
        bottom = std::max(bottom, g.y1);
    }
    EXPECT_NEAR(right, 300, 3.0f);
    // None of these characters descends below the baseline, so the ink ends a little above the
    // box's bottom edge at 100.
    EXPECT_GT(bottom, 80.0f);
    EXPECT_LE(bottom, 100.0f);
}

TEST_F(TextLayoutTest, NewCharactersAreAddedToTheAtlasOnFirstUse) {
    uint32_t before = font->atlas().version;
    const GlyphMetrics& euro = font->glyph(U'\u20AC');
    EXPECT_GT(euro.width, 0);
    EXPECT_GT(font->atlas().version, before);
    uint32_t after = font->atlas().version;
    // The second request must find the glyph already in the atlas and leave the version as it was.
    font->glyph(U'\u20AC');
    EXPECT_EQ(font->atlas().version, after);
    int covered = 0;  // one byte a pixel: the coverage
    ASSERT_EQ(font->atlas().channels, 1);
    for (int y = 0; y < euro.height; ++y)
        for (int x = 0; x < euro.width; ++x)
            covered += font->atlas().pixel(euro.atlasX + x, euro.atlasY + y)[0] > 128;
    // More than an eighth of the glyph's box must be well covered, which shows that the shape was
    // drawn and not merely given room.
    EXPECT_GT(covered, euro.width * euro.height / 8);
}

TEST_F(TextLayoutTest, EverySizeHoldsLatinTextInAModestAtlas) {
    for (float size : {10.0f, 24.0f, 48.0f, 120.0f, 256.0f}) {
        Font* f = fonts.get(FontStyle::Bold, size);
        ASSERT_NE(f, nullptr);
        EXPECT_LE(f->atlas().width, 2048) << size;
        EXPECT_LE(f->atlas().height, 2048) << size;
        // Runs from '!' to U+017E: 94 ASCII and 191 accented or extended Latin characters at each
        // size.
        for (char32_t c = 33; c < 0x17F; ++c) {
            if (c >= 127 && c < 0xC0) continue;  // controls and symbols the font may lack
            EXPECT_GT(f->glyph(c).width, 0)
                << "U+" << std::hex << static_cast<int>(c) << " at " << std::dec << size << " px";
        }
    }
}

TEST_F(TextLayoutTest, AFittedTextShrinksToItsBoxThenEndsAtTheLastWordThatFits) {
    ui::Text label;
    label.fontSize = 24;
    label.minimumFontSize = 16;
    struct Case {
        const char* what;
        std::string words;
        // 0 stands for any size strictly between the minimum of 16 and the label's own 24.
        float endSize;
        bool shortened;
    };
    const std::string longer =
        "Against the clock: destroy the two station computers, defuse the bomb by the gate "
        "and put down every one of the thirty-eight infected on the way";
    const Case cases[] = {
        {"fits as it is", "Hold the square", 24, false},
        {"two lines set smaller", "Walk Elm Street house by house and put down ten infected", 0, false},
        {"too long at any size", longer + " " + longer, 16, true},
    };
    const Vec2 box(300, 48);
    for (const Case& c : cases) {
        label.text = c.words;
        ui::Text::Fitted f = label.fit(fonts, box);
        EXPECT_LE(f.size.y, box.y) << c.what;
        EXPECT_LE(f.size.x, box.x + 0.5f) << c.what;
        if (c.endSize > 0) {
            EXPECT_EQ(f.fontSize, c.endSize) << c.what;
        } else {
            EXPECT_TRUE(f.fontSize < 24 && f.fontSize > 16) << c.what << " " << f.fontSize;
        }
        // The length test comes first because the subtraction would wrap around on a text shorter
        // than three characters.
        EXPECT_EQ(f.text.size() >= 3 && f.text.substr(f.text.size() - 3) == "...", c.shortened) << c.what;
        if (c.shortened) {
            // rfind from position 0 is a starts-with test: without its "..." the text must be an
            // unchanged beginning of the original words.
            EXPECT_EQ(c.words.rfind(f.text.substr(0, f.text.size() - 3), 0), 0u) << c.what;
        }
    }
}

TEST(FontCacheTest, AMissingFontIsAClearErrorNotACrash) {
    FontCache fonts("no-such-font.ttf");
    EXPECT_FALSE(fonts.available());
    EXPECT_NE(fonts.error().find("no-such-font.ttf"), std::string::npos);
    EXPECT_EQ(fonts.get(FontStyle::Regular, 24), nullptr);
    std::string error;
    // 64 equal bytes form no font header, so load() has to return null and explain why.
    auto bytes = std::make_shared<std::vector<uint8_t>>(64, uint8_t{7});
    EXPECT_EQ(Font::load(bytes, 24, error), nullptr);
    EXPECT_FALSE(error.empty());
}

// The rasteriser trusts every offset in the file, so a cut-off font must be refused before
// it reads past the end of the bytes.
TEST(FontCacheTest, ATruncatedFontIsRefusedBeforeItIsRead) {
    auto path = FontCache::locate(FontStyle::Regular);
    if (!path) GTEST_SKIP() << "no font installed";
    Font::Bytes whole = readFontFile(*path);
    ASSERT_TRUE(whole);
    std::string error;
    // The uncut file must load first, so that the refusals below can only come from the cut.
    ASSERT_NE(Font::load(whole, 24, error), nullptr) << error;
    // The cuts go from almost nothing to a file just one byte short, so a check of the header
    // alone would not be enough.
    for (size_t keep : {size_t{12}, size_t{200}, whole->size() / 3, whole->size() - 1}) {
        auto cut = std::make_shared<std::vector<uint8_t>>(whole->begin(), whole->begin() + keep);
        // Cleared so that a message left by the previous cut cannot satisfy the search below.
        error.clear();
        EXPECT_EQ(Font::load(cut, 24, error), nullptr) << keep << " bytes";
        EXPECT_NE(error.find("past the end"), std::string::npos) << keep << ": " << error;
    }
}

}  // namespace
}  // namespace velkrin
