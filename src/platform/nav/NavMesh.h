#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/math/Math.h"
#include "platform/nav/NavMeshSettings.h"
#include "platform/nav/NavPath.h"

namespace velkrin {

struct TriangleMesh;
namespace nav_detail {
struct NavMeshNative;
}

/// A tiled navmesh baked with Recast from triangles (front faces wound so that
/// cross(b − a, c − a) points out of them), with Detour queries. Carving obstacles rebuild
/// only the tiles they touch.
class NavMesh {
public:
    NavMesh();
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    /// Replaces the mesh with one baked from `geometry`. False when nothing is walkable.
    bool bake(const TriangleMesh& geometry, const NavMeshSettings& settings = {});
    void clear();
    bool empty() const;
    int tileCount() const;
    const NavMeshSettings& settings() const;

    /// The closest point on the mesh within `halfExtents` of `point` (a box around it).
    std::optional<Vec3> nearestPoint(const Vec3& point, const Vec3& halfExtents) const;
    /// Shortest path between two points near the mesh; partial when the end is cut off.
    NavPath findPath(const Vec3& from, const Vec3& to) const;

    /// Sets the carved boxes and rebuilds the tiles whose carving changed.
    void setCarves(std::vector<NavCarve> carves);

    nav_detail::NavMeshNative& native() const { return *native_; }

private:
    std::unique_ptr<nav_detail::NavMeshNative> native_;
};

}  // namespace velkrin
