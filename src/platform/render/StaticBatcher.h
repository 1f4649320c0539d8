#pragma once
#include <memory>
#include <vector>

#include "platform/render/Bounds.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace velkrin {

class MeshRenderer;

/// One merged piece of static geometry: every static renderer of one material and layer
/// within one cell of the ground grid, in world space.
struct StaticBatch {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    int layer;
    bool castShadows;
    Bounds bounds;
};

/// Merges static renderers per material, layer and grid cell, so that a level's geometry is
/// a few draws that can still be culled by cell.
std::vector<StaticBatch> mergeStatic(const std::vector<MeshRenderer*>& renderers,
                                     float cellSize = 48.0f);

}  // namespace velkrin
