#pragma once
#include <cstdint>
#include <vector>

#include "platform/image/Image.h"

namespace velkrin {

/// A vertex of the 2D layer: window pixels from the top-left corner, texture coordinates,
/// and a straight (not premultiplied) RGBA colour that multiplies the texture.
struct Vertex2D {
    float x, y;
    float u, v;
    uint8_t r, g, b, a;
};

/// A run of triangles with one texture (null: plain colour) and a clip rectangle.
struct DrawCmd2D {
    const Image* texture = nullptr;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    int clipX = 0, clipY = 0, clipW = -1, clipH = -1;  // clipW < 0: no clipping
};

/// What the UI (and any other 2D layer) hands the renderer each frame; drawn after the 3D
/// cameras with alpha blending, in command order.
struct DrawList2D {
    std::vector<Vertex2D> vertices;
    std::vector<uint32_t> indices;
    std::vector<DrawCmd2D> commands;

    void clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
};

/// A source of 2D drawing: the renderer asks each registered source, by ascending order,
/// to append to the frame's list.
class Layer2D {
public:
    virtual ~Layer2D() = default;
    virtual void build2D(DrawList2D& out, int screenWidth, int screenHeight) = 0;
};

}  // namespace velkrin
