/*
 * Groups static renderers in a map by material, layer, shadow casting and ground cell, appends
 * each mesh in world space to its group's mesh, then moves the finished groups into a vector.
 */
#include "platform/render/StaticBatcher.h"

#include <cmath>
#include <map>
#include <tuple>

#include "platform/core/Object.h"
#include "platform/render/MeshRenderer.h"

namespace velkrin {

std::vector<StaticBatch> mergeStatic(const std::vector<MeshRenderer*>& renderers, float cellSize) {
    using Key = std::tuple<uint32_t, int, bool, int, int>;
    std::map<Key, StaticBatch> batches;
    for (MeshRenderer* r : renderers) {
        if (!r->mesh() || !r->sharedMaterial()) continue;
        Vec3 c = r->worldBounds().center();
        // With floor, cells stay equally wide around zero: for a cell size of 48, x = -10 falls in
        // cell -1 and x = 10 in cell 0, where a plain cast would join them.
        Key key{r->sharedMaterial()->id(), r->object().layer(), r->castShadows,
                int(std::floor(c.x / cellSize)), int(std::floor(c.z / cellSize))};
        auto [it, fresh] = batches.try_emplace(key);
        StaticBatch& b = it->second;
        if (fresh) {
            b.mesh = std::make_shared<Mesh>("static " + r->sharedMaterial()->name());
            b.material = r->sharedMaterial();
            b.layer = r->object().layer();
            b.castShadows = r->castShadows;
        }
        // The tint goes into the vertex colours, so renderers that differ only in tint share a
        // batch.
        b.mesh->append(*r->mesh(), r->object().transform().localToWorld(), packColor(r->tint()));
    }
    std::vector<StaticBatch> out;
    out.reserve(batches.size());
    for (auto& [key, b] : batches) {
        b.mesh->finish();
        b.bounds = b.mesh->bounds();
        out.push_back(std::move(b));
    }
    return out;
}

}  // namespace velkrin
