/*
 * Computes the surface pictures pixel by pixel from integer hashing, without random state, so a
 * size always gives the same picture. Hash values are blended into smooth noise, several layers of
 * that noise are summed, and each material mixes the sum with its own pattern and colours. A
 * shared painter clamps and stores the result as opaque pixels. The soft dot writes its pixels
 * itself because it needs alpha.
 */
#include "content/art/Textures.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/math/Math.h"

namespace velkrin::art::textures {
namespace {

// Unsigned arithmetic wraps by definition, so large products are harmless. The low 16 bits give a
// value from 0 to 1, both included.
float hash(int x, int y, uint32_t seed) {
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

/// Several octaves of tiling noise at pixel (x, y) of a `size` texture.
float fractal(int x, int y, int size, int baseCells, uint32_t seed, int octaves = 4) {
    float sum = 0, amplitude = 0.5f, total = 0;
    int cells = baseCells;
    for (int o = 0; o < octaves; ++o) {
        float fx = float(x) / float(size) * float(cells),
              fy = float(y) / float(size) * float(cells);
        // Each octave's period equals its number of cells across the texture, so every layer
        // repeats at the edges.
        sum += tilingNoise(fx, fy, cells, seed + uint32_t(o)) * amplitude;
        total += amplitude;
        amplitude *= 0.5f;
        cells *= 2;
    }
    // Dividing by the summed weights, 0.9375 for four octaves, keeps the result within 0..1.
    return sum / total;
}

/// A texture from a function giving each pixel's colour (0..1 per channel).
std::shared_ptr<Image> paint(int size, const std::function<Vec3(int, int)>& shade) {
    auto image = std::make_shared<Image>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Some recipes go past 1, the ground's red up to 1.02, and would not fit a byte
            // unclamped.
            Vec3 c = glm::clamp(shade(x, y), Vec3(0), Vec3(1));
            uint8_t* p = image->pixel(x, y);
            p[0] = uint8_t(c.x * 255);
            p[1] = uint8_t(c.y * 255);
            p[2] = uint8_t(c.z * 255);
            p[3] = 255;
        }
    ++image->version;
    return image;
}

}  // namespace

float tilingNoise(float x, float y, int period, uint32_t seed) {
    int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    float fx = x - float(x0), fy = y - float(y0);
    // The second remainder handles negative cells: with period 4, -1 becomes 3. Cell 4 becomes 0,
    // which joins the right edge to the left.
    auto wrap = [&](int v) { return ((v % period) + period) % period; };
    auto corner = [&](int dx, int dy) { return hash(wrap(x0 + dx), wrap(y0 + dy), seed); };
    // The curve is level at both ends of a cell, so no creases show along the grid.
    float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    float top = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * sx;
    float bottom = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * sx;
    return top + (bottom - top) * sy;
}

std::shared_ptr<Image> noiseGround(int size) {
    return paint(size, [size](int x, int y) {
        float n = fractal(x, y, size, 4, 11);
        // The same grit is added to all channels, which changes brightness but hardly the hue.
        float grit = hash(x, y, 12) * 0.12f;
        return Vec3(0.55f + n * 0.35f + grit, 0.52f + n * 0.3f + grit, 0.45f + n * 0.25f + grit);
    });
}

std::shared_ptr<Image> asphalt(int size) {
    return paint(size, [size](int x, int y) {
        float n = fractal(x, y, size, 8, 21, 3);
        // Subtracting 0.5 centres the speckle, so it lightens and darkens by up to 0.125.
        return Vec3(0.55f + n * 0.25f + (hash(x, y, 22) - 0.5f) * 0.25f);
    });
}

std::shared_ptr<Image> brick(int size) {
    // Eight courses of four bricks, every other course shifted by half a brick.
    return paint(size, [size](int x, int y) {
        // At 256 pixels a course is 32 high and a brick 64 long, odd rows moving by 32. The size
        // must be at least 8, or the course height would be zero and the division below fail.
        int course = size / 8, length = size / 4;
        int row = y / course;
        int shifted = x + (row % 2) * length / 2;
        bool mortar = y % course < 2 || shifted % length < 2;
        float n = fractal(x, y, size, 8, 31, 2);
        // Hashing the brick's number and row instead of the pixel gives one tone to the whole
        // brick.
        float tone = 0.75f + hash(shifted / length, row, 32) * 0.25f;
        if (mortar) return Vec3(0.78f + n * 0.1f);
        return Vec3(tone * (0.85f + n * 0.15f), tone * (0.55f + n * 0.1f),
                    tone * (0.48f + n * 0.1f));
    });
}

std::shared_ptr<Image> concrete(int size) {
    return paint(size, [size](int x, int y) {
        float n = fractal(x, y, size, 4, 41);
        // Lines one pixel wide at the edge and the middle divide the picture into four slabs.
        bool joint = x % (size / 2) == 0 || y % (size / 2) == 0;
        return Vec3(0.7f + n * 0.25f + (hash(x, y, 42) - 0.5f) * 0.06f - (joint ? 0.2f : 0.0f));
    });
}

std::shared_ptr<Image> wood(int size) {
    return paint(size, [size](int x, int y) {
        float n = fractal(x, y, size, 4, 51, 3);
        // Six whole waves fit across the width, so the grain meets itself at the sides; the noise
        // bends it by up to 6 radians.
        float grain = 0.5f + 0.5f * std::sin((float(x) / float(size) * 6.2831853f * 6) + n * 6);
        bool seam = y % (size / 4) < 2;
        float v = 0.65f + grain * 0.2f + n * 0.15f - (seam ? 0.35f : 0.0f);
        return Vec3(v * 0.95f, v * 0.75f, v * 0.5f);
    });
}

std::shared_ptr<Image> metal(int size) {
    return paint(size, [size](int x, int y) {
        // Dividing y by 8 stretches the noise along that axis and turns spots into streaks.
        float streak = fractal(x, y / 8, size, 16, 61, 2);
        // Rust appears only where the noise exceeds 0.6; a value of 0.8 gives an even mix of metal
        // and rust.
        float rust = std::max(0.0f, fractal(x, y, size, 4, 62) - 0.6f) * 2.5f;
        return glm::mix(Vec3(0.75f + streak * 0.2f), Vec3(0.55f, 0.33f, 0.2f), rust);
    });
}

std::shared_ptr<Image> skin(int size) {
    return paint(size, [size](int x, int y) {
        float n = fractal(x, y, size, 4, 71, 3);
        return Vec3(0.9f + n * 0.1f, 0.88f + n * 0.08f, 0.86f + n * 0.08f);
    });
}

std::shared_ptr<Image> cloth(int size) {
    return paint(size, [size](int x, int y) {
        // Checks of one and two pixels overlap, giving four brightness steps from 0 to 0.09.
        float weave = ((x + y) % 2 == 0 ? 0.05f : 0.0f) + ((x / 2 + y / 2) % 2 == 0 ? 0.04f : 0.0f);
        float n = fractal(x, y, size, 4, 81, 2);
        return Vec3(0.82f + weave + n * 0.12f);
    });
}

std::shared_ptr<Image> softDot(int size) {
    auto image = std::make_shared<Image>(size, size);
    float half = float(size) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Measuring from pixel centres keeps the dot symmetric. The corners lie beyond
            // distance 1 and are clamped to transparent.
            float d = glm::length(Vec2(float(x) + 0.5f - half, float(y) + 0.5f - half)) / half;
            float a = std::clamp(1.0f - d, 0.0f, 1.0f);
            uint8_t* p = image->pixel(x, y);
            // White even where transparent, so that filtering does not draw a dark rim.
            p[0] = p[1] = p[2] = 255;
            // Squaring softens the falloff: halfway out, alpha is 63 instead of 127.
            p[3] = uint8_t(a * a * 255);
        }
    ++image->version;
    return image;
}

}  // namespace velkrin::art::textures
