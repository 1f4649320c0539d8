/*
 * Builds mesh data on the CPU and packs vertex colours. Appending leaves the bounds and version
 * untouched, so finish() must follow the last append for both to match the arrays.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <atomic>

namespace velkrin {
namespace {

// Adding 0.5 rounds to nearest: 0.5 becomes 128, not 127.
uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Multiplies each channel as a fraction of 255, rounded to nearest, so 255 leaves the other value
// unchanged and 128 x 128 gives 64.
uint32_t multiplyPacked(uint32_t a, uint32_t b) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        uint32_t ca = (a >> shift) & 0xffu, cb = (b >> shift) & 0xffu;
        out |= ((ca * cb + 127u) / 255u) << shift;
    }
    return out;
}

}  // namespace

uint32_t packColor(const Color& c) {
    return uint32_t(toByte(c.r)) | uint32_t(toByte(c.g)) << 8 | uint32_t(toByte(c.b)) << 16 |
           uint32_t(toByte(c.a)) << 24;
}

Color unpackColor(uint32_t p) {
    return {float(p & 0xffu) / 255.0f, float((p >> 8) & 0xffu) / 255.0f,
            float((p >> 16) & 0xffu) / 255.0f, float(p >> 24) / 255.0f};
}

Mesh::Mesh(std::string name) : name_(std::move(name)) {
    static std::atomic<uint32_t> next{1};
    id_ = next++;
}

void Mesh::finish() {
    bounds_ = Bounds{};
    for (const Vertex& v : vertices) bounds_.add(v.position);
    ++version;
}

void Mesh::append(const Mesh& other, const Mat4& transform, uint32_t tint) {
    // The inverse transpose keeps normals perpendicular to the surface under uneven scaling; the
    // matrix must be invertible.
    Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(transform)));
    // Taken before any vertex is added: after 4 existing vertices, the other mesh's index 2
    // becomes 6.
    uint32_t base = static_cast<uint32_t>(vertices.size());
    vertices.reserve(vertices.size() + other.vertices.size());
    for (Vertex v : other.vertices) {
        v.position = Vec3(transform * Vec4(v.position, 1.0f));
        v.normal = glm::normalize(normalMatrix * v.normal);
        v.color = multiplyPacked(v.color, tint);
        vertices.push_back(v);
    }
    for (uint32_t i : other.indices) indices.push_back(base + i);
}

}  // namespace velkrin
