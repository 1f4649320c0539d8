/*
 * Draws a square, heading-up map into the shared 2D draw list. Enabling registers it as a layer
 * and collects the markers that are already active; later ones arrive through add(). Each build2D
 * call emits up to three commands in painting order: frame and background, the clipped level plan,
 * then the marker dots with the centre's own square on top. Basis converts world positions to map
 * units for both the plan and the markers.
 */
#include "platform/minimap/Minimap.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/minimap/MinimapMarker.h"
#include "platform/render/Renderer.h"

namespace velkrin {

namespace {

constexpr int kLayerOrder = -1;  // under the HUD's canvas, so panels cover it

uint8_t channel(float v) {
    // Adding 0.5 rounds to the nearest step: 0.5 becomes 128, and 1.0 becomes 255.5, which is cut
    // to 255.
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

void quad(DrawList2D& out, float x, float y, float w, float h, const Color& c) {
    auto base = static_cast<uint32_t>(out.vertices.size());
    uint8_t r = channel(c.r), g = channel(c.g), b = channel(c.b), a = channel(c.a);
    out.vertices.push_back({x, y, 0, 0, r, g, b, a});
    out.vertices.push_back({x + w, y, 1, 0, r, g, b, a});
    out.vertices.push_back({x + w, y + h, 1, 1, r, g, b, a});
    out.vertices.push_back({x, y + h, 0, 1, r, g, b, a});
    // The vertex list is shared with everything drawn earlier, so the indices are offset by base.
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) out.indices.push_back(base + i);
}

void polygon(DrawList2D& out, const Vec2 (&at)[4], const Color& c) {
    auto base = static_cast<uint32_t>(out.vertices.size());
    uint8_t r = channel(c.r), g = channel(c.g), b = channel(c.b), a = channel(c.a);
    // The same two triangles as quad(), split along corners 0 and 2, so the points must run in
    // order round a convex shape.
    for (const Vec2& p : at) out.vertices.push_back({p.x, p.y, 0, 0, r, g, b, a});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) out.indices.push_back(base + i);
}

}  // namespace

void Minimap::addFootprint(const Vec3& centre, const Vec2& size, float yaw, const Color& color) {
    float turn = glm::radians(yaw);
    // At yaw 90 the width runs along -Z and the depth along +X, a turn to the right.
    Vec3 across = Vec3(std::cos(turn), 0, -std::sin(turn)) * (size.x / 2);
    Vec3 along = Vec3(std::sin(turn), 0, std::cos(turn)) * (size.y / 2);
    footprints_.push_back({{centre - across - along, centre + across - along,
                            centre + across + along, centre - across + along},
                           color});
}

void Minimap::onEnable() {
    if (auto* renderer = engine().findService<Renderer>()) renderer->addLayer2D(*this, kLayerOrder);
    // Finds markers that were enabled while there was no map to add themselves to.
    for (Scene* scene : {engine().scenes().active(), &engine().scenes().persistent()}) {
        if (!scene) continue;
        for (auto& o : scene->objects())
            for (MinimapMarker* m : o->getComponents<MinimapMarker>())
                if (m->isActiveAndEnabled()) add(*m);
    }
}

void Minimap::onDisable() {
    if (auto* renderer = engine().findService<Renderer>()) renderer->removeLayer2D(*this);
}

void Minimap::add(MinimapMarker& marker) {
    // A marker can come both from the scan in onEnable and from its own call, and must be drawn
    // once.
    for (auto& m : markers_)
        if (m.get() == &marker) return;
    markers_.push_back(&marker);
}

void Minimap::remove(MinimapMarker& marker) {
    // Empty references are swept out on the same pass.
    std::erase_if(markers_, [&](const Ref<MinimapMarker>& m) { return !m || m.get() == &marker; });
}

size_t Minimap::markerCount() const {
    return std::count_if(markers_.begin(), markers_.end(),
                         [](const Ref<MinimapMarker>& m) { return m && !m->hidden(); });
}

Minimap::Basis Minimap::basis() const {
    const Transform& c = center->transform();
    Vec3 forward = c.forward();
    // Flattened so that pitch does not shorten distances on the map. A centre looking straight up
    // or down has no heading left, and +Z is used instead.
    forward.y = 0;
    float length = glm::length(forward);
    forward = length > 1e-4f ? forward / length : Vec3(0, 0, 1);
    return {c.position(), forward, Vec3(forward.z, 0, -forward.x), range};
}

Vec2 Minimap::Basis::point(const Vec3& world) const {
    Vec3 offset = world - origin;
    // Screen y grows downward, hence the minus: with range 70, a point 35 metres ahead lands at
    // (0, -0.5).
    return Vec2(glm::dot(offset, right), -glm::dot(offset, forward)) / range;
}

bool Minimap::project(const Vec3& world, Vec2& out) const {
    if (!center || range <= 0) return false;
    out = basis().point(world);
    return std::abs(out.x) <= 1 && std::abs(out.y) <= 1;
}

void Minimap::build2D(DrawList2D& out, int screenWidth, int screenHeight) {
    if (!center || !isActiveAndEnabled()) return;
    float scale = float(screenHeight) / 720.0f;
    float size = sizePixels * scale, border = 2 * scale;
    // Placed from the right edge: on a 1280 x 720 screen x is 1280 - 16 - 170 = 1094.
    float x = float(screenWidth) - (margin * scale) - size, y = top * scale;
    auto firstIndex = static_cast<uint32_t>(out.indices.size());
    quad(out, x - border, y - border, size + 2 * border, size + 2 * border, frame);
    quad(out, x, y, size, size, background);
    float half = size / 2;
    DrawCmd2D square;
    square.firstIndex = firstIndex;
    square.indexCount = static_cast<uint32_t>(out.indices.size()) - firstIndex;
    out.commands.push_back(square);
    // The level's plan, clipped to the map's square.
    DrawCmd2D plan;
    // The clip rectangle belongs to a command, so the plan needs one of its own.
    plan.firstIndex = static_cast<uint32_t>(out.indices.size());
    plan.clipX = static_cast<int>(x);
    plan.clipY = static_cast<int>(y);
    plan.clipW = static_cast<int>(size);
    plan.clipH = static_cast<int>(size);
    const Basis map = basis();
    for (const Footprint& f : footprints_) {
        Vec2 at[4];
        for (int i = 0; i < 4; ++i)
            at[i] = Vec2(x + half, y + half) + map.point(f.corners[i]) * half;
        polygon(out, at, f.color);
    }
    plan.indexCount = static_cast<uint32_t>(out.indices.size()) - plan.firstIndex;
    if (plan.indexCount > 0) out.commands.push_back(plan);
    firstIndex = static_cast<uint32_t>(out.indices.size());
    for (auto& marker : markers_) {
        Vec2 at;
        // The range test looks at the marker's middle only, so a dot at the edge can stick out by
        // half its size.
        if (!marker || marker->hidden() || !marker->object().activeInHierarchy() ||
            !project(marker->object().transform().position(), at))
            continue;
        float dot = marker->size * scale;
        quad(out, x + half + at.x * half - dot / 2, y + half + at.y * half - dot / 2, dot, dot,
             marker->color);
    }
    float me = 9 * scale;
    quad(out, x + half - me / 2, y + half - me / 2, me, me, self);
    DrawCmd2D cmd;
    cmd.firstIndex = firstIndex;
    cmd.indexCount = static_cast<uint32_t>(out.indices.size()) - firstIndex;
    out.commands.push_back(cmd);
}

}  // namespace velkrin
