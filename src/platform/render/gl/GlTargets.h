#pragma once
#include "platform/render/gl/Gl.h"

namespace velkrin {

/// The off-screen pictures: the scene (colour and depth at the quality's resolution) and
/// the sun's shadow map. They are made again when their size changes.
class GlTargets {
public:
    GlTargets() = default;
    ~GlTargets();
    GlTargets(const GlTargets&) = delete;
    GlTargets& operator=(const GlTargets&) = delete;

    void bindScene(int width, int height);
    GLuint sceneTexture() const { return sceneColor_; }
    int sceneWidth() const { return sceneWidth_; }
    int sceneHeight() const { return sceneHeight_; }

    void bindShadow(int size);
    GLuint shadowTexture() const { return shadowDepth_; }

private:
    void freeScene();
    void freeShadow();
    GLuint sceneFbo_ = 0, sceneColor_ = 0, sceneDepth_ = 0;
    int sceneWidth_ = 0, sceneHeight_ = 0;
    GLuint shadowFbo_ = 0, shadowDepth_ = 0;
    int shadowSize_ = 0;
};

}  // namespace velkrin
