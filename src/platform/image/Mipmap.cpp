/*
 * Shrinks an image by averaging blocks of source pixels, each channel on its own; the source needs
 * at least one pixel.
 */
#include "platform/image/Mipmap.h"

#include <algorithm>

namespace velkrin {

Image halfSize(const Image& image) {
    const int w = std::max(1, image.width / 2), h = std::max(1, image.height / 2);
    Image half(w, h, image.channels);
    // Source columns (rows) [x * 2, x * 2 + 2), the last one reaching to the edge.
    auto span = [](int i, int out, int in) {
        // Width 5 gives 2 columns: the first covers 0 and 1, the last 2 to 4. For width 1 the
        // single column covers just itself.
        int from = std::min(i * 2, in - 1);
        int to = i == out - 1 ? in : std::min(from + 2, in);
        return std::pair{from, to};
    };
    for (int y = 0; y < h; ++y) {
        auto [y0, y1] = span(y, h, image.height);
        for (int x = 0; x < w; ++x) {
            auto [x0, x1] = span(x, w, image.width);
            unsigned sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    const uint8_t* p = image.pixel(sx, sy);
                    for (int c = 0; c < image.channels; ++c) sum[c] += p[c];
                }
            const unsigned count = unsigned((y1 - y0) * (x1 - x0));
            uint8_t* out = half.pixel(x, y);
            // Adding half the count rounds to nearest: a sum of 6 over 4 pixels gives 2, where
            // plain division gives 1.
            for (int c = 0; c < image.channels; ++c) out[c] = uint8_t((sum[c] + count / 2) / count);
        }
    }
    half.version = 1;
    return half;
}

}  // namespace velkrin
