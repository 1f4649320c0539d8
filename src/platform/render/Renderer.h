#pragma once
#include <memory>
#include <vector>

#include "platform/core/EngineService.h"
#include "platform/image/Image.h"
#include "platform/render/DrawList2D.h"
#include "platform/render/QualityLevel.h"
#include "platform/render/RenderSettings.h"

namespace velkrin {

class RenderComponent;
class MeshRenderer;
class Camera;
class Light;
class ParticleSystem;
class ScreenOverlay;
class GlFrame;
class FontCache;

/// Draws the scene each frame: cameras by depth (sky, opaque, blended, particles), the 2D
/// layers, the full-screen overlays and the colour correction. It keeps its lists of
/// renderers, cameras and lights whether or not there is a GL context, so a headless run
/// without pictures costs nothing but the particle simulation.
class Renderer : public EngineService {
public:
    explicit Renderer(Engine& engine);
    ~Renderer() override;

    /// Starts drawing into the GL context current on this thread (made by the window),
    /// whose default framebuffer is `width` x `height` pixels. False when the context
    /// lacks what the renderer needs (the reason is logged).
    bool attachContext(int width, int height);
    /// Frees the GL objects while the context is still current.
    void detachContext();
    bool hasContext() const { return frame_ != nullptr; }
    void resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    RenderSettings& settings() { return settings_; }
    void setQualityLevel(int level);
    int qualityLevel() const { return quality_; }
    const QualityLevel& quality() const { return kQualityLevels[size_t(quality_)]; }
    /// The player's share (0.25..1) of the quality level's 3D resolution.
    void setResolutionScale(float scale);
    float resolutionScale() const { return resolutionScale_; }

    /// 2D sources are asked for their quads every frame, in ascending order.
    void addLayer2D(Layer2D& layer, int order);
    void removeLayer2D(Layer2D& layer);

    /// The last drawn frame, rows from the top. False without a context.
    bool readPixels(Image& out) const;
    const RenderStats& stats() const { return stats_; }

    /// The fonts of 3D text, found on first use.
    FontCache& fonts();

    /// The first enabled camera tagged "MainCamera".
    Camera* mainCamera() const;
    /// Static renderers are merged again before the next frame.
    void staticGeometryChanged() { staticDirty_ = true; }

    // Kept by RenderComponent.
    void add(RenderComponent& component);
    void remove(RenderComponent& component);

    void onAnimate() override;
    void onRender() override;

    struct Lists {
        std::vector<MeshRenderer*> renderers;
        std::vector<MeshRenderer*> staticRenderers;
        std::vector<Camera*> cameras;
        std::vector<Light*> lights;
        std::vector<ParticleSystem*> particles;
        std::vector<ScreenOverlay*> overlays;
        struct Layer {
            Layer2D* layer;
            int order;
        };
        std::vector<Layer> layers2D;
    };

private:
    Lists lists_;
    RenderSettings settings_;
    RenderStats stats_;
    std::unique_ptr<GlFrame> frame_;
    std::unique_ptr<FontCache> fonts_;
    int width_ = 0, height_ = 0;
    int quality_ = 4;
    float resolutionScale_ = 1;
    bool staticDirty_ = true;
};

}  // namespace velkrin
