/*
 * Turns the renderer's component lists, scene settings and quality level into one drawn frame, and
 * returns what that frame cost. The GL context has to be current for init(), which comes before
 * the first draw; rebuildStatic() refreshes the merged level geometry that later frames use.
 * Within a frame, a view's draw queue yields instances and runs, and the passes share one instance
 * buffer.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/render/DrawQueue.h"
#include "platform/render/Renderer.h"
#include "platform/render/StaticBatcher.h"
#include "platform/render/gl/Gl2D.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlTargets.h"
#include "platform/render/gl/GpuCache.h"

namespace velkrin {

class ColorCorrection;

/// Everything the renderer does with GL: the shadow map, the camera passes into the scene
/// picture, the resolve with colour correction, then the 2D layers and overlays.
class GlFrame {
public:
    GlFrame() = default;
    /// Builds the programs and buffers; returns an error message or "".
    std::string init();
    void rebuildStatic(const std::vector<MeshRenderer*>& staticRenderers);
    RenderStats draw(const Renderer::Lists& lists, const RenderSettings& settings,
                     const QualityLevel& quality, int width, int height);
    void readPixels(Image& out, int width, int height) const;

private:
    // Locations belong to one linked program and must be looked up before use: the zeroes from
    // `u_{}` can name a real uniform, whereas GL ignores -1.
    struct WorldUniforms {
        GLint viewProjection, shadowMatrix, textureScale, color, emission, rim, texture, shadowMap,
            lit, shadows, shadowTexel, sunDirection, sunColor, ambientSky, ambientGround,
            lightCount, lightPosition, lightColor, lightDirection, eye, fog, fogColor, fogRange;
    };
    // Borrowed pointers, valid only while the light components live; `sun` stays null when there
    // is no directional light.
    struct SceneLights {
        const Light* sun = nullptr;
        std::vector<const Light*> local;
    };

    void findLights(const Renderer::Lists& lists, const Vec3& eye, int limit);
    void shadowPass(const Renderer::Lists& lists, const Camera& focus, const QualityLevel& q);
    void cameraPass(const Renderer::Lists& lists, const Camera& camera,
                    const RenderSettings& settings, const QualityLevel& quality, float aspect);
    void clear(const Camera& camera);
    void drawSky(const RenderSettings& settings, const Mat4& viewProjection);
    void resolve(const ColorCorrection* cc, int width, int height);
    void setFrameUniforms(const RenderSettings& settings, const Mat4& viewProjection,
                          const Vec3& eye);
    // Runs index the instance array of their own queue build, so that array must be uploaded
    // first.
    void drawRuns(const std::vector<DrawRun>& runs, const RenderSettings& settings, bool depthOnly);
    void applyMaterial(const Material& m, const RenderSettings& settings);
    void uploadInstances(const std::vector<InstanceData>& instances);
    void drawParticles(const Renderer::Lists& lists, const Camera& camera,
                       const RenderSettings& settings, const Mat4& view);
    void drawScreenLayers(const Renderer::Lists& lists, int width, int height);
    const ColorCorrection* activeCorrection(const std::vector<Camera*>& cameras) const;
    void dropHiddenCameras();

    GlProgram world_, depth_, sky_, resolve_;
    WorldUniforms u_{};
    GpuCache gpu_;
    GlTargets targets_;
    Gl2D overlay2D_;
    DrawQueue queue_;
    // Owns the merged meshes and materials. Draw runs hold bare pointers to them, so replacing the
    // batches invalidates runs already built.
    std::vector<StaticBatch> batches_;
    std::vector<Camera*> cameras_;
    SceneLights lights_;
    Mat4 shadowMatrix_{1.0f};
    bool shadowsOn_ = false;
    // One texel's width in texture coordinates: 1/1024 suits the 1024 map of quality level 4,
    // while level 5's 2048 map has texels half as wide.
    float shadowTexel_ = 1.0f / 1024.0f;
    GLuint instanceBuffer_ = 0;
    size_t instanceCapacity_ = 0;
    size_t instanceUsed_ = 0;  // bytes the frame's passes have written so far
    // DrawRun::firstInstance restarts at 0 for each queue build, so a later pass needs this base
    // to reach past the instances of earlier ones.
    size_t instanceBase_ = 0;  // where the current pass's instances start
    // Orphaning gives the buffer fresh storage, so writing need not wait for draws still reading
    // the old contents.
    bool instanceOrphanDue_ = true;
    GLuint particleVao_ = 0, particleVertices_ = 0, particleIndices_ = 0;
    std::vector<Vertex> particleScratch_;
    struct ParticleSpan {
        const ParticleSystem* system;
        uint32_t firstQuad, quads;
    };
    std::vector<ParticleSpan> spans_;
    std::vector<const ParticleSystem*> drawnSystems_;
    DrawList2D list2D_;
    std::vector<const ScreenOverlay*> overlays_;
    size_t particleQuadCapacity_ = 0;
    // Core profile GL refuses to draw without a bound vertex array, even when the shader reads no
    // attributes.
    GLuint emptyVao_ = 0;
    RenderStats stats_;
    int64_t frameNumber_ = 0;
};

}  // namespace velkrin
