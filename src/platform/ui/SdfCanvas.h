#pragma once
#include <functional>
#include <vector>

#include "platform/image/Image.h"
#include "platform/math/Math.h"

namespace velkrin::ui {

/// Paints anti-aliased shapes into a cell of an image: each shape is a signed distance
/// function in the cell's pixels (negative inside), composited over what is there.
class SdfCanvas {
public:
    using Shape = std::function<float(Vec2)>;
    SdfCanvas(velkrin::Image& image, int x, int y, int width, int height)
        : image_(image), x_(x), y_(y), width_(width), height_(height) {}

    void fill(const Shape& shape, const Color& color);

private:
    velkrin::Image& image_;
    int x_, y_, width_, height_;
};

/// Distance functions of the basic shapes, in pixels.
namespace sdf {
float circle(Vec2 p, Vec2 centre, float radius);
float roundedBox(Vec2 p, Vec2 centre, Vec2 halfSize, float radius);
float segment(Vec2 p, Vec2 a, Vec2 b, float thickness);
/// A closed polygon, either winding.
float polygon(Vec2 p, const std::vector<Vec2>& points);
/// A five-pointed star, point up.
std::vector<Vec2> starPoints(Vec2 centre, float outer, float inner);
}  // namespace sdf

}  // namespace velkrin::ui
