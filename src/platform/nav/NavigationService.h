#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/EngineService.h"
#include "platform/nav/NavMesh.h"
#include "platform/physics/Layers.h"
#include "platform/physics/TriangleMesh.h"

struct dtCrowdAgent;

namespace velkrin {

class NavAgent;
class NavObstacle;
namespace nav_detail {
struct CrowdNative;
}

/// The level's navmesh and the crowd of agents on it. A level loader bakes the mesh once
/// the static geometry stands (`bakeScene`), or hands over triangles (`bake`). Agents move
/// once per frame by the scaled frame time, so a frozen game stands still.
class NavigationService : public EngineService {
public:
    explicit NavigationService(Engine& engine);
    ~NavigationService() override;

    /// Bakes `geometry` and puts every agent on the new mesh. False (with a log line)
    /// when the level has nothing walkable: agents then stand still.
    bool bake(const TriangleMesh& geometry, const NavMeshSettings& settings = {});
    /// Bakes the static colliders (boxes and triangle meshes without a body) of the scene
    /// being built, or else the active one, on the given layers. The mesh goes when that
    /// scene is unloaded.
    bool bakeScene(const NavMeshSettings& settings = {}, LayerMask layers = layers::kAll);
    /// Where bakes are kept for the next run when the settings name no folder of their
    /// own; empty (the default): every bake starts afresh.
    void setCacheFolder(std::filesystem::path folder) { cacheFolder_ = std::move(folder); }
    /// The static collider geometry that `bakeScene` uses, in world space.
    TriangleMesh collectStaticGeometry(LayerMask layers = layers::kAll) const;

    const NavMesh& navMesh() const { return navMesh_; }
    NavPath findPath(const Vec3& from, const Vec3& to) const { return navMesh_.findPath(from, to); }
    /// The closest point on the mesh within `maxDistance` of `point`.
    std::optional<Vec3> samplePosition(const Vec3& point, float maxDistance) const;

    void onAnimate() override;
    void onSceneUnloading(Scene& scene) override;

    // Called by the components.
    void agentEnabled(NavAgent& agent);
    void agentDisabled(NavAgent& agent);
    void agentChanged(NavAgent& agent);
    bool setDestination(NavAgent& agent, const Vec3& target);
    void resetPath(NavAgent& agent);
    bool warp(NavAgent& agent, const Vec3& position);
    void obstacleEnabled(NavObstacle& obstacle);
    void obstacleDisabled(NavObstacle& obstacle);
    void obstacleChanged(NavObstacle& obstacle);

    /// Moves the crowd by `dt` seconds (the frame hook does this with the frame time).
    void updateCrowd(float dt);
    void separateCoincident();

private:
    bool standsAtGoal(const NavAgent& agent) const;
    void queueBehindStanding();
    void measureRooms();
    struct FrontRank;
    struct RankMember;
    static float arcAfter(const std::vector<RankMember>& rank, size_t i);
    const FrontRank* rankAt(const Vec3& goal) const;
    bool walkRound(NavAgent& agent, int barrier);
    std::optional<Vec3> freePlace(const FrontRank& rank, const NavAgent& agent) const;
    void headForGoal(NavAgent& agent);
    std::optional<Vec3> requestTarget(NavAgent& agent, const Vec3& target);
    int whoBars(const NavAgent& agent) const;
    bool bars(const dtCrowdAgent& agent, const float* ahead, int slot, const Vec3& goal,
              float gap) const;
    void fitToThrong();
    void placeAgent(NavAgent& agent);
    bool crowdFull() const;
    void removeFromCrowd(NavAgent& agent);
    void placeObstacle(NavObstacle& obstacle);
    void removeFromCrowd(NavObstacle& obstacle);
    void rebuildCrowd();
    void refreshCarves();
    void syncInbound();
    void syncOutbound(float dt);
    void track(NavAgent& agent);
    void setWalking(NavAgent& agent, bool walking);

    NavMesh navMesh_;
    std::unique_ptr<nav_detail::CrowdNative> crowd_;
    std::vector<NavAgent*> agents_;
    std::vector<NavObstacle*> obstacles_;
    struct SlotAt {
        float x, z;
        int slot;
    };
    std::vector<SlotAt> coincidentScratch_;  // kept between frames so its storage is reused
    std::vector<int> partedScratch_;
    struct StandingGoal {
        bool standing = false;
        Vec3 goal{0};
    };
    // Who stood at which goal as the frame began, by crowd slot: the crowd names neighbours
    // by slot, and agents decide on the same picture whatever their order.
    std::vector<StandingGoal> standingScratch_;
    // The front rank round each goal agents stand at (those standing there, not waiting),
    // and the widest gap it leaves on the navmesh: how wide an agent may walk in through it.
    struct RankMember {
        float angle, distance, radius;
    };
    struct FrontRank {
        Vec3 goal{0};
        std::vector<RankMember> members;
        float room = 0;
    };
    std::vector<FrontRank> ranks_;  // the first `rankCount_` are this frame's
    size_t rankCount_ = 0;
    std::filesystem::path cacheFolder_;
    const Scene* bakedFor_ = nullptr;  // the scene whose level the mesh was baked from
    bool carvesDirty_ = false;
    int crowdCapacity_;  // agents the crowd holds; it doubles when the level needs more
};

}  // namespace velkrin
