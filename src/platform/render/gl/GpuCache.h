#pragma once
#include <cstdint>
#include <unordered_map>

#include "platform/image/Image.h"
#include "platform/render/Mesh.h"
#include "platform/render/gl/Gl.h"

namespace velkrin {

/// The GL copies of meshes (by id) and pictures (by address), uploaded on first use and
/// again when their version changes; copies unused for a while are freed.
class GpuCache {
public:
    struct GpuMesh {
        GLuint vao = 0, vertexBuffer = 0, indexBuffer = 0;
        GLsizei indexCount = 0;
        uint32_t version = ~0u;
        int64_t lastUsed = 0;
    };

    GpuCache();
    ~GpuCache();
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;

    /// Binds the mesh's vertex array (uploading it when needed) and returns its copy.
    const GpuMesh& bindMesh(const Mesh& mesh);
    /// Binds the picture to texture unit 0 (white when null).
    void bindTexture(const Image* image, bool mipmaps);
    /// Frees copies not used in the last few hundred frames.
    void collect();
    void nextFrame() { ++frame_; }
    /// Whether mipmapped textures blend between their levels; applied as each is next bound.
    void setTrilinear(bool on) { trilinear_ = on; }

    static void setInstanceLayout(GLuint instanceBuffer, size_t byteOffset);
    static void setVertexLayout();

private:
    struct GpuTexture {
        GLuint id = 0;
        uint32_t version = ~0u;
        int width = 0, height = 0, channels = 0;
        int64_t lastUsed = 0;
        bool trilinear = false;
    };
    void setMinFilter(GpuTexture& gpu, bool mipmaps);
    void upload(const Mesh& mesh, GpuMesh& gpu);
    void upload(const Image& image, GpuTexture& gpu, bool mipmaps);

    std::unordered_map<uint32_t, GpuMesh> meshes_;
    std::unordered_map<const Image*, GpuTexture> textures_;
    GLuint white_ = 0;
    int64_t frame_ = 0;
    bool trilinear_ = true;
};

}  // namespace velkrin
