#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Bounds.h"

namespace velkrin {

/// A mesh vertex: position, normal, texture coordinates and an RGBA8 colour (0xAABBGGRR,
/// red in the lowest byte) that multiplies the material's colour.
struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    uint32_t color = 0xffffffffu;
};

uint32_t packColor(const Color& c);
Color unpackColor(uint32_t packed);

/// Triangles in CPU memory. The renderer uploads a mesh on first use and again whenever
/// `version` changes; many renderers may share one mesh (and are then drawn instanced).
class Mesh {
public:
    explicit Mesh(std::string name = {});
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    const std::string& name() const { return name_; }
    /// A number unique to this mesh (the renderer's key for its uploaded copy).
    uint32_t id() const { return id_; }
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    uint32_t version = 0;  // bump after changing the arrays

    /// Recomputes the bounds from the vertices and bumps the version.
    void finish();
    const Bounds& bounds() const { return bounds_; }
    size_t triangleCount() const { return indices.size() / 3; }

    /// Appends another mesh moved by `transform` and coloured by `tint`.
    void append(const Mesh& other, const Mat4& transform, uint32_t tint = 0xffffffffu);

private:
    std::string name_;
    uint32_t id_;
    Bounds bounds_;
};

}  // namespace velkrin
