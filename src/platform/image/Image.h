#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace velkrin {

/// An RGBA8 picture in memory: procedural textures, sprite and glyph atlases, screenshots.
/// The renderer uploads it on first use and again whenever `version` changes.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes, rows from the top
    uint32_t version = 0;       // bump after changing the pixels

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
    uint8_t* pixel(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* pixel(int x, int y) const {
        return &rgba[(static_cast<size_t>(y) * width + x) * 4];
    }
};

}  // namespace velkrin
