/*
 * Turns what one view can see into instanced draw runs. A build culls renderers and static batches
 * into items_, sorts lists of indices into it, then folds neighbours that share mesh and material
 * into runs. Opaque and blended runs both point into the one instances_ array, so it is cleared
 * once, before the two folds. Items and runs hold raw mesh and material pointers, so their owners
 * must outlive the use of the results.
 */
#include "platform/render/DrawQueue.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/render/Frustum.h"
#include "platform/render/MeshRenderer.h"

namespace velkrin {
namespace {

// The layer must lie in 0..31; a larger shift is undefined.
bool inMask(uint32_t mask, int layer) {
    return (mask >> layer) & 1u;
}

// Measures to the sphere around the box, not to its centre, and gives 0 inside it: a centre 10
// away with extents (2, 2, 1) gives 10 - 3 = 7.
float distanceTo(const Bounds& b, const Vec3& eye) {
    return std::max(0.0f, glm::length(b.center() - eye) - glm::length(b.extents()));
}

}  // namespace

void DrawQueue::build(const View& view, const std::vector<MeshRenderer*>& renderers,
                      const std::vector<StaticBatch>& batches) {
    collect(view, renderers, batches);
    opaqueOrder_.clear();
    blendedOrder_.clear();
    for (uint32_t i = 0; i < items_.size(); ++i)
        (items_[i].material->blend == BlendMode::Opaque ? opaqueOrder_ : blendedOrder_)
            .push_back(i);
    // Material and mesh come before distance because fold only joins neighbours: equal pairs must
    // end up side by side.
    std::sort(opaqueOrder_.begin(), opaqueOrder_.end(), [&](uint32_t a, uint32_t b) {
        const Item &x = items_[a], &y = items_[b];
        if (x.material->id() != y.material->id()) return x.material->id() < y.material->id();
        if (x.mesh->id() != y.mesh->id()) return x.mesh->id() < y.mesh->id();
        return x.distance < y.distance;
    });
    // Blending depends on order, so distance alone decides here, and the finished runs are not
    // sorted again. Items A, B, A by depth stay three runs.
    std::sort(blendedOrder_.begin(), blendedOrder_.end(),
              [&](uint32_t a, uint32_t b) { return items_[a].distance > items_[b].distance; });
    instances_.clear();
    fold(opaqueOrder_, opaque_);
    fold(blendedOrder_, blended_);
    // Nearest runs first, so that the depth test spares the shading of what they hide.
    std::sort(opaque_.begin(), opaque_.end(),
              [](const DrawRun& a, const DrawRun& b) { return a.nearest < b.nearest; });
}

void DrawQueue::collect(const View& view, const std::vector<MeshRenderer*>& renderers,
                        const std::vector<StaticBatch>& batches) {
    items_.clear();
    Frustum frustum(view.viewProjection);
    for (const StaticBatch& b : batches) {
        if (!inMask(view.cullingMask, b.layer) || !frustum.intersects(b.bounds)) continue;
        if (view.shadowCastersOnly && (!b.castShadows || !b.material->castsShadows)) continue;
        items_.push_back({b.mesh.get(),
                          b.material.get(),
                          {Mat4(1.0f), Vec4(1.0f)},
                          distanceTo(b.bounds, view.eye)});
    }
    for (MeshRenderer* r : renderers) {
        const Material* material = r->sharedMaterial().get();
        if (!r->mesh() || !material || !inMask(view.cullingMask, r->object().layer())) continue;
        if (view.shadowCastersOnly &&
            (!r->castShadows || !material->castsShadows || material->blend != BlendMode::Opaque))
            continue;
        const Bounds& bounds = r->worldBounds();
        float distance = distanceTo(bounds, view.eye);
        // A large object stays while its near side is in range: at a draw distance of 60, a centre
        // 65 away with radius 10 counts as 55.
        if (distance > view.drawDistance || !frustum.intersects(bounds)) continue;
        const Color& t = r->tint();
        items_.push_back({r->mesh().get(),
                          material,
                          {r->object().transform().localToWorld(), Vec4(t.r, t.g, t.b, t.a)},
                          distance});
    }
}

// A run's firstInstance is the array's size when the run opens, so each item must append exactly
// one instance. Items A, A, B folded into an empty array give runs (first 0, count 2) and (first
// 2, count 1).
void DrawQueue::fold(std::vector<uint32_t>& order, std::vector<DrawRun>& runs) {
    runs.clear();
    for (uint32_t index : order) {
        const Item& item = items_[index];
        if (runs.empty() || runs.back().mesh != item.mesh || runs.back().material != item.material)
            runs.push_back(
                {item.mesh, item.material, uint32_t(instances_.size()), 0, item.distance});
        instances_.push_back(item.instance);
        ++runs.back().instanceCount;
        runs.back().nearest = std::min(runs.back().nearest, item.distance);
    }
}

}  // namespace velkrin
