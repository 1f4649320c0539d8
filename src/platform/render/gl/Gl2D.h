#pragma once
#include <string>

#include "platform/render/DrawList2D.h"
#include "platform/render/ScreenOverlay.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GpuCache.h"

namespace velkrin {

/// Draws 2D lists (window pixels, alpha blended, clipped per command) and full-screen
/// overlays into the bound framebuffer.
class Gl2D {
public:
    Gl2D() = default;
    ~Gl2D();
    Gl2D(const Gl2D&) = delete;
    Gl2D& operator=(const Gl2D&) = delete;

    std::string init();
    /// Returns the number of draw calls.
    int draw(const DrawList2D& list, GpuCache& gpu, int width, int height);
    int drawOverlay(const ScreenOverlay& overlay, GpuCache& gpu, int width, int height);

private:
    GlProgram program_;
    GLint screen_ = -1, texture_ = -1;
    GLuint vao_ = 0, vertices_ = 0, indices_ = 0;
    DrawList2D overlayQuad_;
};

}  // namespace velkrin
