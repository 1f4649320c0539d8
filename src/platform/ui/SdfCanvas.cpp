/*
 * Rasterises signed distance functions into a cell of an image, blending over the pixels already
 * there. The fill goes tile by tile: one sample at a tile's centre can skip it or fill it whole,
 * and pixels are sampled singly near the outline. The sdf functions give distances in pixels,
 * negative inside, which this shortcut needs.
 */
#include "platform/ui/SdfCanvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velkrin::ui {

namespace {

constexpr int kTile = 8;
// Distance functions are exact or underestimate, so a tile whose centre lies further from
// the shape than its half diagonal (plus the half pixel of smoothing) is wholly outside.
constexpr float kTileReach = kTile * 0.7072f + 0.5f;

// Samples the pixel's centre and ramps over one pixel across the edge: distance 0.5 gives 0, 0
// gives a half, -0.5 gives 1.
float coverageAt(const SdfCanvas::Shape& shape, float x, float y) {
    return std::clamp(0.5f - shape({x + 0.5f, y + 0.5f}), 0.0f, 1.0f);
}

/// Composites a colour at a coverage over a straight-alpha pixel.
void blend(uint8_t* d, const Color& color, float coverage) {
    const float src[3] = {color.r, color.g, color.b};
    float srcA = color.a * coverage;
    float dstA = d[3] / 255.0f;
    // Half coverage of opaque white over opaque black gives alpha 1 and a mix of 0.5, stored as
    // 128.
    float outA = srcA + dstA * (1 - srcA);
    for (int i = 0; i < 3; ++i) {
        float mixed = (src[i] * srcA + d[i] / 255.0f * dstA * (1 - srcA)) / outA;
        d[i] = static_cast<uint8_t>(std::lround(mixed * 255));
    }
    d[3] = static_cast<uint8_t>(std::lround(outA * 255));
}

}  // namespace

void SdfCanvas::fill(const Shape& shape, const Color& color) {
    for (int ty = 0; ty < height_; ty += kTile)
        for (int tx = 0; tx < width_; tx += kTile) {
            int w = std::min(kTile, width_ - tx), h = std::min(kTile, height_ - ty);
            float centre = shape({tx + w * 0.5f, ty + h * 0.5f});
            // The reach is about 6.16: a centre distance of 7 skips the tile, -7 fills it without
            // more samples, and 3 samples every pixel.
            if (centre > kTileReach) continue;
            bool inside = centre < -kTileReach;
            for (int py = ty; py < ty + h; ++py)
                for (int px = tx; px < tx + w; ++px) {
                    float coverage = inside ? 1.0f : coverageAt(shape, px, py);
                    if (coverage > 0) blend(image_.pixel(x_ + px, y_ + py), color, coverage);
                }
        }
}

namespace sdf {

float circle(Vec2 p, Vec2 centre, float radius) {
    return glm::length(p - centre) - radius;
}

float roundedBox(Vec2 p, Vec2 centre, Vec2 halfSize, float radius) {
    // Folds the point into one quadrant and measures to a box shrunk by the radius, which is taken
    // off again at the end. Half size 10, radius 2 and a point 15 to the right give q.x = 7 and a
    // distance of 5.
    Vec2 q = glm::abs(p - centre) - halfSize + Vec2(radius);
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float segment(Vec2 p, Vec2 a, Vec2 b, float thickness) {
    Vec2 pa = p - a, ba = b - a;
    // Clamping to the ends gives round caps. The two ends must differ, since their squared
    // distance is the divisor.
    float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - thickness * 0.5f;
}

float polygon(Vec2 p, const std::vector<Vec2>& v) {
    // Distances stay squared until the single root at the end. The list must not be empty.
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        Vec2 e = v[j] - v[i], w = p - v[i];
        Vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        bool c1 = p.y >= v[i].y;
        bool c2 = p.y < v[j].y;
        bool c3 = e.x * w.y > e.y * w.x;
        // Each edge crossing the point's horizontal line on one side flips the sign, so an odd
        // count means inside. Including one end of an edge and not the other counts a shared
        // corner once.
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

std::vector<Vec2> starPoints(Vec2 centre, float outer, float inner) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        // Starts at -90 degrees, up when y points down, and steps by 36, alternating outer and
        // inner points.
        float angle = -std::numbers::pi_v<float> / 2 + i * std::numbers::pi_v<float> / 5;
        float r = i % 2 == 0 ? outer : inner;
        points.push_back(centre + Vec2(std::cos(angle), std::sin(angle)) * r);
    }
    return points;
}

}  // namespace sdf
}  // namespace velkrin::ui
