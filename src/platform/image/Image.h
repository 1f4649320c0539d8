#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace velkrin {

/// A picture in memory: procedural textures, sprite and glyph atlases, screenshots. Four
/// bytes a pixel (RGBA8), or one (coverage only: drawn as white with that alpha, a quarter
/// of the memory for glyphs). The renderer uploads it on first use and again whenever
/// `version` changes.
struct Image {
    int width = 0;
    int height = 0;
    int channels = 4;           // 4: RGBA; 1: coverage
    std::vector<uint8_t> rgba;  // width * height * channels bytes, rows from the top
    uint32_t version = 0;       // bump after changing the pixels

    Image() = default;
    Image(int w, int h, int channelCount = 4)
        : width(w),
          height(h),
          channels(channelCount),
          rgba(static_cast<size_t>(w) * h * channelCount, 0) {}
    uint8_t* pixel(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * channels]; }
    const uint8_t* pixel(int x, int y) const {
        return &rgba[(static_cast<size_t>(y) * width + x) * channels];
    }
};

}  // namespace velkrin
