/*
 * Keeps GL copies of meshes and pictures in step with their sources. A bind call looks up the
 * copy, uploads it if its version differs, stamps it with the current frame and leaves it bound
 * for drawing. collect() later drops copies whose stamp is too old, so ageing depends on
 * nextFrame() being called. The cache isn't told when a source is destroyed; that copy simply ages
 * out.
 */
#include "platform/render/gl/GpuCache.h"

#include <cstddef>

#include "platform/image/Mipmap.h"
#include "platform/render/DrawQueue.h"

namespace velkrin {
namespace {

// A copy last used in frame 100 survives a collect() in frame 399 and goes in frame 400. At 60
// frames a second that is five seconds.
constexpr int64_t kUnusedFrames = 300;
// Instance attributes take locations 4 to 8, straight after the four vertex ones, and must match
// the world vertex shader.
constexpr GLuint kInstanceAttribute = 4;

// With a buffer bound, GL reads the pointer argument as a byte offset into it.
const void* offsetOf(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

void uploadLevel(GLint level, const Image& image) {
    const bool coverage = image.channels == 1;
    glTexImage2D(GL_TEXTURE_2D, level, coverage ? GL_R8 : GL_RGBA8, image.width, image.height, 0,
                 coverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
}

// A coverage picture reads as white with its one channel as alpha, as an RGBA one would.
void setSwizzle(const Image& image) {
    const bool coverage = image.channels == 1;
    // RGBA pictures get the plain order written out too, since the same texture may have held a
    // coverage picture before.
    const GLint swizzle[4] = {coverage ? GL_ONE : GL_RED, coverage ? GL_ONE : GL_GREEN,
                              coverage ? GL_ONE : GL_BLUE, coverage ? GL_RED : GL_ALPHA};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
}

// The smaller levels are averaged here rather than by glGenerateMipmap: the software
// rasterizer would compile shaders for it at the first upload, a large part of the first
// frame, for the same two-by-two average.
void uploadSmallerLevels(const Image& image) {
    GLint level = 0;
    Image smaller;
    // The chain must reach 1x1, or a mipmapped filter would find the texture incomplete. From the
    // second round on, above points at smaller, which is replaced only once halfSize() has
    // finished reading it.
    for (const Image* above = &image; above->width > 1 || above->height > 1; above = &smaller) {
        smaller = halfSize(*above);
        uploadLevel(++level, smaller);
    }
}

}  // namespace

GpuCache::GpuCache() {
    // Shaders multiply by the texture, so one white pixel lets untextured drawing use the same
    // program with its colours unchanged.
    const uint8_t pixel[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GpuCache::~GpuCache() {
    for (auto& [id, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vertexBuffer);
        glDeleteBuffers(1, &m.indexBuffer);
    }
    for (auto& [image, t] : textures_) glDeleteTextures(1, &t.id);
    glDeleteTextures(1, &white_);
}

// The vertex array and the vertex buffer must both be bound first: each pointer call records the
// buffer bound at that moment. The locations match the world vertex shader.
void GpuCache::setVertexLayout() {
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          offsetOf(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          offsetOf(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), offsetOf(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(3);
    // Normalized bytes reach the shader as 0 to 1, so 255 reads as 1.0.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          offsetOf(offsetof(Vertex, color)));
}

// Writes into whichever vertex array is bound, so it comes after bindMesh(). The offset is stored
// there, and has to be set again when a pass's instances start elsewhere in the buffer.
void GpuCache::setInstanceLayout(GLuint instanceBuffer, size_t byteOffset) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // Four columns of the model matrix, then the tint, laid out as consecutive Vec4s. Column 2 is
    // read from byteOffset + 2 * sizeof(Vec4).
    for (GLuint i = 0; i < 5; ++i) {
        glEnableVertexAttribArray(kInstanceAttribute + i);
        glVertexAttribPointer(kInstanceAttribute + i, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                              offsetOf(byteOffset + i * sizeof(Vec4)));
        // Divisor 1 moves the attribute on once per instance instead of once per vertex.
        glVertexAttribDivisor(kInstanceAttribute + i, 1);
    }
}

const GpuCache::GpuMesh& GpuCache::bindMesh(const Mesh& mesh) {
    // A missing mesh gets a fresh entry here, whose version of ~0u leads to the upload. The
    // returned reference outlives later insertions, but not the entry's removal by collect().
    GpuMesh& gpu = meshes_[mesh.id()];
    if (gpu.version != mesh.version) upload(mesh, gpu);
    gpu.lastUsed = frame_;
    glBindVertexArray(gpu.vao);
    return gpu;
}

void GpuCache::upload(const Mesh& mesh, GpuMesh& gpu) {
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
    }
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.vertices.size() * sizeof(Vertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    setVertexLayout();
    // The vertex array remembers its index buffer, so this must happen while gpu.vao is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    gpu.indexCount = GLsizei(mesh.indices.size());
    gpu.version = mesh.version;
}

void GpuCache::bindTexture(const Image* image, bool mipmaps) {
    glActiveTexture(GL_TEXTURE0);
    if (!image || image->width <= 0 || image->height <= 0) {
        glBindTexture(GL_TEXTURE_2D, white_);
        return;
    }
    GpuTexture& gpu = textures_[image];
    // The key is an address, which a new picture may take over from an old one, so size and
    // channels are compared along with the version.
    if (gpu.version != image->version || gpu.width != image->width || gpu.height != image->height ||
        gpu.channels != image->channels)
        upload(*image, gpu, mipmaps);
    gpu.lastUsed = frame_;
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    // A changed trilinear setting reaches each texture here, when it is next bound, which spares a
    // walk over the whole cache.
    if (mipmaps && gpu.trilinear != trilinear_) setMinFilter(gpu, mipmaps);
}

// Acts on the texture bound at the time, so callers bind gpu.id first.
void GpuCache::setMinFilter(GpuTexture& gpu, bool mipmaps) {
    GLint filter = !mipmaps     ? GL_LINEAR
                   : trilinear_ ? GL_LINEAR_MIPMAP_LINEAR
                                : GL_LINEAR_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    gpu.trilinear = trilinear_;
}

void GpuCache::upload(const Image& image, GpuTexture& gpu, bool mipmaps) {
    if (!gpu.id) glGenTextures(1, &gpu.id);
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    // Rows are packed without padding. At GL's default alignment of 4, a one-channel row 5 pixels
    // wide would be read as 8 bytes, so this must come before the first level.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    uploadLevel(0, image);
    setSwizzle(image);
    // Mipmapped pictures repeat, others clamp so that their edges don't blend with the opposite
    // side.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mipmaps ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mipmaps ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    setMinFilter(gpu, mipmaps);
    if (mipmaps) uploadSmallerLevels(image);
    gpu.version = image.version;
    gpu.width = image.width;
    gpu.height = image.height;
    gpu.channels = image.channels;
}

void GpuCache::collect() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        GpuMesh& m = it->second;
        if (frame_ - m.lastUsed < kUnusedFrames) {
            ++it;
            continue;
        }
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vertexBuffer);
        glDeleteBuffers(1, &m.indexBuffer);
        it = meshes_.erase(it);
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsed < kUnusedFrames) {
            ++it;
            continue;
        }
        glDeleteTextures(1, &it->second.id);
        it = textures_.erase(it);
    }
}

}  // namespace velkrin
