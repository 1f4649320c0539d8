/*
 * Streams a 2D list's vertices and indices into one pair of buffers and issues a draw per
 * non-empty command, with its own clip rectangle and texture. An overlay is turned into a list of
 * one quad and takes the same path. init must succeed before either draw call, and both change the
 * depth, culling and blend state without restoring it.
 */
#include "platform/render/gl/Gl2D.h"

#include <algorithm>
#include <cstddef>

#include "platform/render/gl/Shaders.h"

namespace velkrin {
namespace {

// GL takes a byte offset into the bound buffer through a pointer parameter.
const void* offsetOf(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// Adding 0.5 rounds to the nearest step instead of cutting off: 0.5 gives 128, not 127. The clamp
// keeps the result within a byte.
uint8_t toByte(float v) {
    return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

// init makes the three objects together after the program has built, so a zero vao_ means there is
// nothing to delete.
Gl2D::~Gl2D() {
    if (!vao_) return;
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vertices_);
    glDeleteBuffers(1, &indices_);
}

std::string Gl2D::init() {
    if (std::string e = program_.build("2D", shaders::k2DVertex, shaders::k2DFragment); !e.empty())
        return e;
    screen_ = program_.uniform("uScreen");
    texture_ = program_.uniform("uTexture");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    // The vertex array remembers this binding, so draw gets the index buffer by binding vao_; the
    // array buffer is not remembered and is bound again there.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), offsetOf(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                          offsetOf(offsetof(Vertex2D, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex2D),
                          offsetOf(offsetof(Vertex2D, r)));
    glBindVertexArray(0);
    // The indices stay fixed; drawOverlay rewrites the corners and the texture.
    overlayQuad_.indices = {0, 1, 2, 0, 2, 3};
    overlayQuad_.vertices.resize(4);
    overlayQuad_.commands.resize(1);
    overlayQuad_.commands[0].indexCount = 6;
    return {};
}

int Gl2D::draw(const DrawList2D& list, GpuCache& gpu, int width, int height) {
    if (list.commands.empty()) return 0;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up: 0.5 drawn over 0.5 leaves 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.use();
    glUniform2f(screen_, float(width), float(height));
    glUniform1i(texture_, 0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.vertices.size() * sizeof(Vertex2D)),
                 list.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(list.indices.size() * sizeof(uint32_t)),
                 list.indices.data(), GL_STREAM_DRAW);
    int calls = 0;
    for (const DrawCmd2D& cmd : list.commands) {
        if (cmd.indexCount == 0) continue;
        // A negative width means no clipping, while a width of zero clips everything away.
        if (cmd.clipW >= 0) {
            glEnable(GL_SCISSOR_TEST);
            // The scissor counts from the bottom: in a window 600 high, a clip at y 100 and 50
            // high starts at 450. A negative height would be a GL error, hence the max.
            glScissor(cmd.clipX, height - (cmd.clipY + cmd.clipH), cmd.clipW,
                      std::max(cmd.clipH, 0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        gpu.bindTexture(cmd.texture, false);
        glDrawElements(GL_TRIANGLES, GLsizei(cmd.indexCount), GL_UNSIGNED_INT,
                       offsetOf(cmd.firstIndex * sizeof(uint32_t)));
        ++calls;
    }
    // The scissor also limits glClear, so leaving it on would clip the next frame's clear.
    glDisable(GL_SCISSOR_TEST);
    return calls;
}

int Gl2D::drawOverlay(const ScreenOverlay& overlay, GpuCache& gpu, int width, int height) {
    const Color& c = overlay.color;
    Vertex2D corner{0, 0, 0, 0, toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
    float w = float(width), h = float(height);
    const float xy[4][2] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    for (int i = 0; i < 4; ++i) {
        Vertex2D& v = overlayQuad_.vertices[size_t(i)];
        v = corner;
        v.x = xy[i][0];
        v.y = xy[i][1];
        v.u = xy[i][0] / w;
        v.v = xy[i][1] / h;
    }
    overlayQuad_.commands[0].texture = overlay.texture.get();
    return draw(overlayQuad_, gpu, width, height);
}

}  // namespace velkrin
