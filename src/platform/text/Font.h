#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/image/Image.h"

namespace velkrin {

/// Where a glyph sits in the atlas and how it sits on the line, in pixels. The offsets go
/// from the pen position on the baseline to the bitmap's top-left corner, y down.
struct GlyphMetrics {
    float advance = 0;
    float offsetX = 0;
    float offsetY = 0;
    int width = 0;
    int height = 0;
    int atlasX = 0;
    int atlasY = 0;
};

/// A TrueType font rasterised at one pixel size into a coverage-only glyph atlas (one byte a
/// pixel, drawn as white with that alpha: tint it with the vertex colour). Printable ASCII is drawn
/// at load; any other character is added to the atlas the first time it is asked for.
class Font {
public:
    using Bytes = std::shared_ptr<const std::vector<uint8_t>>;
    /// Null, with the reason in `error`, when the data is not a font it can read.
    static std::unique_ptr<Font> load(Bytes fontFile, float pixelSize, std::string& error);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    float pixelSize() const { return pixelSize_; }
    /// Above the baseline (positive) and below it (negative), in pixels.
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }
    /// Baseline to baseline.
    float lineHeight() const { return lineHeight_; }

    /// The glyph of a code point; a character the font lacks gives its "missing" glyph.
    const GlyphMetrics& glyph(char32_t codePoint);
    float kerning(char32_t left, char32_t right) const;
    /// Changes (with a new version) when a glyph is added.
    const Image& atlas() const { return atlas_; }

private:
    struct Impl;
    Font(std::unique_ptr<Impl> impl, float pixelSize);
    bool pack(int width, int height, int& x, int& y);
    GlyphMetrics rasterise(char32_t codePoint);

    std::unique_ptr<Impl> impl_;
    float pixelSize_;
    float ascent_ = 0;
    float descent_ = 0;
    float lineHeight_ = 0;
    Image atlas_;
    std::unordered_map<char32_t, GlyphMetrics> glyphs_;
    mutable std::unordered_map<uint64_t, float> kerning_;  // looked up once per pair
    int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
    bool atlasFullReported_ = false;
};

/// Reads a whole file; null when it cannot be read.
Font::Bytes readFontFile(const std::filesystem::path& file);

}  // namespace velkrin
