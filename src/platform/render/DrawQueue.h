#pragma once
#include <cstdint>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/StaticBatcher.h"

namespace velkrin {

class MeshRenderer;

/// Per-instance values the vertex shader reads: the model matrix and the renderer's tint.
struct InstanceData {
    Mat4 model;
    Vec4 tint;
};

/// Consecutive instances drawn with one call.
struct DrawRun {
    const Mesh* mesh;
    const Material* material;
    uint32_t firstInstance;
    uint32_t instanceCount;
    float nearest;  // distance of the run's nearest instance
};

/// What one view (a camera, or the sun for shadows) draws: the renderers inside its frustum
/// and mask, sorted by state (opaque) or back to front (blended), with renderers that share
/// mesh and material folded into instanced runs. Its arrays keep their memory between
/// frames.
class DrawQueue {
public:
    struct View {
        Mat4 viewProjection;
        Vec3 eye;
        uint32_t cullingMask;
        float drawDistance;  // for movable renderers; static batches use the frustum alone
        bool shadowCastersOnly;
    };

    void build(const View& view, const std::vector<MeshRenderer*>& renderers,
               const std::vector<StaticBatch>& batches);

    const std::vector<DrawRun>& opaque() const { return opaque_; }
    const std::vector<DrawRun>& blended() const { return blended_; }
    const std::vector<InstanceData>& instances() const { return instances_; }
    int visibleCount() const { return int(items_.size()); }

private:
    struct Item {
        const Mesh* mesh;
        const Material* material;
        InstanceData instance;
        float distance;
    };
    void collect(const View& view, const std::vector<MeshRenderer*>& renderers,
                 const std::vector<StaticBatch>& batches);
    void fold(std::vector<uint32_t>& order, std::vector<DrawRun>& runs);

    std::vector<Item> items_;
    std::vector<uint32_t> opaqueOrder_, blendedOrder_;
    std::vector<DrawRun> opaque_, blended_;
    std::vector<InstanceData> instances_;
};

}  // namespace velkrin
