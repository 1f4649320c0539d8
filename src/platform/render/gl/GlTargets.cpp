/*
 * Makes two framebuffers on demand, one for the scene and one for the shadow map, and keeps them
 * from frame to frame. Each bind call frees its target if the size has changed, builds it if there
 * is none, then binds it and sets the viewport. The framebuffer name doubles as the sign that a
 * target exists, so its textures and sizes mean something only while it is nonzero.
 */
#include "platform/render/gl/GlTargets.h"

namespace velkrin {

GlTargets::~GlTargets() {
    freeScene();
    freeShadow();
}

void GlTargets::freeScene() {
    if (!sceneFbo_) return;
    glDeleteFramebuffers(1, &sceneFbo_);
    glDeleteTextures(1, &sceneColor_);
    glDeleteRenderbuffers(1, &sceneDepth_);
    // Zeroing the names is what makes the next bindScene() build the target again, and a second
    // free do nothing.
    sceneFbo_ = sceneColor_ = sceneDepth_ = 0;
}

void GlTargets::freeShadow() {
    if (!shadowFbo_) return;
    glDeleteFramebuffers(1, &shadowFbo_);
    glDeleteTextures(1, &shadowDepth_);
    shadowFbo_ = shadowDepth_ = 0;
}

void GlTargets::bindScene(int width, int height) {
    // A texture name read from sceneTexture() earlier is dead after this, so callers should fetch
    // it again after binding.
    if (sceneFbo_ && (width != sceneWidth_ || height != sceneHeight_)) freeScene();
    if (!sceneFbo_) {
        glGenFramebuffers(1, &sceneFbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
        glGenTextures(1, &sceneColor_);
        glBindTexture(GL_TEXTURE_2D, sceneColor_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        // The default minifying filter expects mipmaps. With a single level the texture would be
        // incomplete and couldn't be sampled.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneColor_, 0);
        glGenRenderbuffers(1, &sceneDepth_);
        glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth_);
        // Depth is a renderbuffer because it is needed for testing but never handed out as a
        // texture.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  sceneDepth_);
        sceneWidth_ = width;
        sceneHeight_ = height;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
    // The viewport is not part of the framebuffer, so it is set on each bind, not just when the
    // target is built.
    glViewport(0, 0, width, height);
}

void GlTargets::bindShadow(int size) {
    if (shadowFbo_ && size != shadowSize_) freeShadow();
    if (!shadowFbo_) {
        glGenFramebuffers(1, &shadowFbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
        glGenTextures(1, &shadowDepth_);
        glBindTexture(GL_TEXTURE_2D, shadowDepth_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                     GL_FLOAT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // The world shader reads this through a sampler2DShadow, which needs compare mode. A
        // lookup then returns how much of the point is lit instead of a depth: 1 where its depth
        // is less than or equal to the stored one.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowDepth_, 0);
        // There is no colour attachment, so drawing and reading colour are turned off, or the
        // framebuffer would count as incomplete. The framebuffer remembers this, so once is
        // enough.
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
        shadowSize_ = size;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glViewport(0, 0, size, size);
}

}  // namespace velkrin
