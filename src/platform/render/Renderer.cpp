/*
 * Keeps the lists of enabled render components and hands them, with the settings and quality, to a
 * GlFrame that does the GL work. Components enter and leave through add and remove, which make no
 * GL calls, so the lists are ready whenever attachContext supplies a frame. onAnimate steps the
 * particles and onRender draws; staticDirty_ carries a change of the static list to the next draw,
 * where the geometry is merged again.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ScreenOverlay.h"
#include "platform/render/gl/GlFrame.h"
#include "platform/text/FontCache.h"

namespace velkrin {
namespace {

// Stored as an int in listKind_, where -1 means unlisted, so the values must stay at 0 or above.
enum ListKind { kRenderers, kStatic, kCameras, kLights, kParticles, kOverlays };

// Fills the gap with the last item instead of shifting the rest, so the order changes: removing A
// from A, B, C leaves C, B.
template <class T>
void eraseFrom(std::vector<T*>& list, RenderComponent* item) {
    auto it = std::find_if(list.begin(), list.end(),
                           [&](T* x) { return static_cast<RenderComponent*>(x) == item; });
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
}

}  // namespace

Renderer::Renderer(Engine& engine) : EngineService(engine) {}

// Defined here because the unique_ptr members need the full GlFrame and FontCache, which the
// header only declares.
Renderer::~Renderer() = default;

bool Renderer::attachContext(int width, int height) {
    // Built aside first, so a failed init leaves the current frame_ as it was.
    auto frame = std::make_unique<GlFrame>();
    if (std::string error = frame->init(); !error.empty()) {
        log::error("renderer: ", error);
        return false;
    }
    frame_ = std::move(frame);
    // A new GlFrame has no batches yet, even if the static list has not changed.
    staticDirty_ = true;
    resize(width, height);
    return true;
}

void Renderer::detachContext() {
    frame_.reset();
}

void Renderer::resize(int width, int height) {
    // At least 1, because the size is divided by later, as in the overlay's texture coordinates.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

void Renderer::setQualityLevel(int level) {
    quality_ = std::clamp(level, 0, int(kQualityLevels.size()) - 1);
}

void Renderer::addLayer2D(Layer2D& layer, int order) {
    removeLayer2D(layer);
    // Equal orders keep the order of adding: a new 5 goes into 1, 5, 9 after the existing 5.
    auto at = std::upper_bound(lists_.layers2D.begin(), lists_.layers2D.end(), order,
                               [](int o, const Lists::Layer& l) { return o < l.order; });
    lists_.layers2D.insert(at, {&layer, order});
}

void Renderer::removeLayer2D(Layer2D& layer) {
    std::erase_if(lists_.layers2D, [&](const Lists::Layer& l) { return l.layer == &layer; });
}

bool Renderer::readPixels(Image& out) const {
    if (!frame_) return false;
    frame_->readPixels(out, width_, height_);
    return true;
}

FontCache& Renderer::fonts() {
    if (!fonts_) fonts_ = std::make_unique<FontCache>();
    return *fonts_;
}

Camera* Renderer::mainCamera() const {
    for (Camera* c : lists_.cameras)
        if (c->object().tag() == "MainCamera") return c;
    return nullptr;
}

void Renderer::add(RenderComponent& c) {
    if (c.listKind_ >= 0) return;
    if (auto* r = dynamic_cast<MeshRenderer*>(&c)) {
        c.listKind_ = r->isStatic ? kStatic : kRenderers;
        (r->isStatic ? lists_.staticRenderers : lists_.renderers).push_back(r);
        if (r->isStatic) staticDirty_ = true;
    } else if (auto* cam = dynamic_cast<Camera*>(&c)) {
        c.listKind_ = kCameras;
        lists_.cameras.push_back(cam);
    } else if (auto* light = dynamic_cast<Light*>(&c)) {
        c.listKind_ = kLights;
        lists_.lights.push_back(light);
    } else if (auto* ps = dynamic_cast<ParticleSystem*>(&c)) {
        c.listKind_ = kParticles;
        lists_.particles.push_back(ps);
    } else if (auto* overlay = dynamic_cast<ScreenOverlay*>(&c)) {
        c.listKind_ = kOverlays;
        lists_.overlays.push_back(overlay);
    }
}

// Goes by the kind that add stored, not by isStatic, which may have changed since.
void Renderer::remove(RenderComponent& c) {
    switch (c.listKind_) {
        case kRenderers:
            eraseFrom(lists_.renderers, &c);
            break;
        case kStatic:
            eraseFrom(lists_.staticRenderers, &c);
            staticDirty_ = true;
            break;
        case kCameras:
            eraseFrom(lists_.cameras, &c);
            break;
        case kLights:
            eraseFrom(lists_.lights, &c);
            break;
        case kParticles:
            eraseFrom(lists_.particles, &c);
            break;
        case kOverlays:
            eraseFrom(lists_.overlays, &c);
            break;
        default:
            break;
    }
    c.listKind_ = -1;
}

void Renderer::setResolutionScale(float scale) {
    resolutionScale_ = std::clamp(scale, 0.25f, 1.0f);
}

void Renderer::onAnimate() {
    float dt = engine().time().deltaTime;
    for (ParticleSystem* ps : lists_.particles) ps->simulate(dt, quality().particleBudget);
}

void Renderer::onRender() {
    if (!frame_) return;
    if (staticDirty_) {
        frame_->rebuildStatic(lists_.staticRenderers);
        staticDirty_ = false;
    }
    QualityLevel level = quality();
    // The two shares multiply: 0.5 from the level and 0.5 from the player give 0.25.
    level.resolutionScale *= resolutionScale_;
    stats_ = frame_->draw(lists_, settings_, level, width_, height_);
}

}  // namespace velkrin
