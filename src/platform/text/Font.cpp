/*
 * Turns font bytes into glyph bitmaps packed in one growing atlas, using stb_truetype. Font::load
 * checks the tables, sets up the parser and only then builds the Font, whose constructor draws
 * printable ASCII. Later requests go through glyph, which answers from its map or calls rasterise,
 * which asks pack for a place and draws there. Nothing is ever removed from the atlas, so a
 * position once given out stays right.
 */
#include "platform/text/Font.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <fstream>

#include "platform/log/Log.h"
#include "platform/text/FontTables.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include "stb_truetype.h"

namespace velkrin {

// `info` points into the font bytes without copying them, so `data` must be held as long as `info`
// is used. `scale` turns font units into pixels.
struct Font::Impl {
    Bytes data;
    stbtt_fontinfo info{};
    float scale = 1;
};

namespace {
constexpr int kPadding = 1;  // empty pixels around each glyph so filtering never bleeds

/// Room for a few hundred glyphs of the size (printable ASCII takes about a third), and
/// never more than a 2048-pixel texture, which every GPU takes.
int atlasSideFor(float pixelSize) {
    // The clamp comes before rounding up to a power of two, so the side is 256, 512, 1024 or 2048.
    // A 24-pixel font wants 264 and gets 512.
    int wanted = static_cast<int>(std::ceil(pixelSize * 11.0f));
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::clamp(wanted, 256, 2048))));
}
}  // namespace

Font::Bytes readFontFile(const std::filesystem::path& file) {
    // Opening at the end makes tellg give the file's size; the seek back to 0 is needed before
    // reading.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return nullptr;
    auto size = static_cast<std::streamsize>(in.tellg());
    if (size <= 0) return nullptr;
    auto bytes = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes->data()), size)) return nullptr;
    return bytes;
}

std::unique_ptr<Font> Font::load(Bytes fontFile, float pixelSize, std::string& error) {
    if (!fontFile || fontFile->empty()) {
        error = "font data is empty";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->data = std::move(fontFile);
    const unsigned char* bytes = impl->data->data();
    // Only single fonts: a collection's offsets would need the same checks per font.
    if (std::string problem = checkFontTables(bytes, impl->data->size()); !problem.empty()) {
        error = "not a usable TrueType font: " + problem;
        return nullptr;
    }
    if (!stbtt_InitFont(&impl->info, bytes, 0)) {
        error = "not a TrueType font";
        return nullptr;
    }
    impl->scale = stbtt_ScaleForPixelHeight(&impl->info, pixelSize);
    return std::unique_ptr<Font>(new Font(std::move(impl), pixelSize));
}

Font::Font(std::unique_ptr<Impl> impl, float pixelSize)
    : impl_(std::move(impl)), pixelSize_(pixelSize) {
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&impl_->info, &ascent, &descent, &gap);
    ascent_ = ascent * impl_->scale;
    descent_ = descent * impl_->scale;
    // Descent is negative for what lies below the baseline, so subtracting it adds to the height.
    lineHeight_ = (ascent - descent + gap) * impl_->scale;
    // The atlas must exist before the loop, since glyph draws straight into it.
    int side = atlasSideFor(pixelSize);
    atlas_ = Image(side, side, 1);
    for (char32_t c = 32; c < 127; ++c) glyph(c);
}

Font::~Font() = default;

// The reference stays valid while more glyphs are added, because an unordered_map does not move
// its elements when it grows. Blank results are stored too, so a character that found no room is
// not tried again.
const GlyphMetrics& Font::glyph(char32_t codePoint) {
    auto it = glyphs_.find(codePoint);
    if (it != glyphs_.end()) return it->second;
    return glyphs_.emplace(codePoint, rasterise(codePoint)).first->second;
}

float Font::kerning(char32_t left, char32_t right) const {
    // The left character fills the upper 32 bits, so "AV" and "VA" have separate entries.
    uint64_t pair = (static_cast<uint64_t>(left) << 32) | right;
    if (auto it = kerning_.find(pair); it != kerning_.end()) return it->second;
    float k = stbtt_GetCodepointKernAdvance(&impl_->info, static_cast<int>(left),
                                            static_cast<int>(right)) *
              impl_->scale;
    kerning_.emplace(pair, k);
    return k;
}

// Fills the atlas in rows from left to right, each as tall as its tallest glyph. The first glyph,
// say 10 x 12, goes to (1, 1) and the next starts at x = 12; if 12 stays the greatest height, the
// next row starts at y = 1 + 12 + 1 = 14. `x` and `y` are set only on success.
bool Font::pack(int width, int height, int& x, int& y) {
    if (shelfX_ + width + kPadding > atlas_.width) {
        shelfY_ += shelfHeight_ + kPadding;
        shelfX_ = kPadding;
        shelfHeight_ = 0;
    }
    if (shelfY_ + height + kPadding > atlas_.height || width + 2 * kPadding > atlas_.width)
        return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += width + kPadding;
    shelfHeight_ = std::max(shelfHeight_, height);
    return true;
}

GlyphMetrics Font::rasterise(char32_t codePoint) {
    const stbtt_fontinfo& info = impl_->info;
    int index = stbtt_FindGlyphIndex(&info, static_cast<int>(codePoint));
    GlyphMetrics m;
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&info, index, &advance, &bearing);
    m.advance = advance * impl_->scale;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&info, index, impl_->scale, impl_->scale, &x0, &y0, &x1, &y1);
    int w = x1 - x0, h = y1 - y0;
    // A space has no bitmap but still needs its advance, so it returns with width 0 and takes no
    // atlas room.
    if (w <= 0 || h <= 0) return m;
    int ax = 0, ay = 0;
    // Without room the glyph keeps its advance, so the text around it stays in place. The flag
    // limits the warning to one per font.
    if (!pack(w, h, ax, ay)) {
        if (!atlasFullReported_)
            log::warn("glyph atlas of the ", pixelSize_,
                      " px font is full; new characters stay blank");
        atlasFullReported_ = true;
        return m;
    }
    // The atlas width is the row stride, so the glyph's rows land below each other inside the
    // larger image.
    stbtt_MakeGlyphBitmap(&info, atlas_.pixel(ax, ay), w, h, atlas_.width, impl_->scale,
                          impl_->scale, index);
    // The new version tells a holder of the atlas that its copy is out of date.
    ++atlas_.version;
    m.offsetX = static_cast<float>(x0);
    m.offsetY = static_cast<float>(y0);
    m.width = w;
    m.height = h;
    m.atlasX = ax;
    m.atlasY = ay;
    return m;
}

}  // namespace velkrin
