#pragma once
#include <limits>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace velkrin {

class NavigationService;

/// A character that walks the navmesh in the crowd: it steers around other agents and
/// obstacles and moves its object along the surface. Speeds in metres per second, the
/// turn rate in degrees per second. An agent that is not on the navmesh stands still.
class NavAgent : public Component {
public:
    float speed() const { return speed_; }
    void setSpeed(float speed);
    float acceleration() const { return acceleration_; }
    void setAcceleration(float acceleration);
    float angularSpeed() const { return angularSpeed_; }
    void setAngularSpeed(float degreesPerSecond) { angularSpeed_ = degreesPerSecond; }
    float stoppingDistance() const { return stoppingDistance_; }
    void setStoppingDistance(float distance) { stoppingDistance_ = distance; }
    float radius() const { return radius_; }
    void setRadius(float radius);
    float height() const { return height_; }
    void setHeight(float height);
    /// Whether the agent turns its object toward where it walks.
    bool updateRotation() const { return updateRotation_; }
    void setUpdateRotation(bool update) { updateRotation_ = update; }

    /// Asks for a path to the point on the navmesh closest to `target`. False when the
    /// agent is off the mesh or no point of the mesh is near the target.
    bool setDestination(const Vec3& target);
    const Vec3& destination() const { return destination_; }
    /// Halts on the spot, keeping the path; `resume` walks on.
    void stop();
    void resume();
    bool isStopped() const { return stopped_; }
    /// Forgets the path and stands.
    void resetPath();
    /// Moves the agent to a point of the navmesh at once. False when the point is off it.
    bool warp(const Vec3& position);

    bool isOnNavMesh() const { return crowdIndex_ >= 0; }
    bool pathPending() const { return pathPending_; }
    bool hasPath() const { return hasPath_; }
    /// Distance left along the path; infinite while there is none.
    float remainingDistance() const { return remainingDistance_; }
    Vec3 velocity() const { return velocity_; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class NavigationService;
    NavigationService* service() const;
    void parametersChanged();

    float speed_ = 3.5f;
    float acceleration_ = 8;
    float angularSpeed_ = 120;
    float stoppingDistance_ = 0;
    float radius_ = 0.5f;
    float height_ = 2;
    bool updateRotation_ = true;
    bool stopped_ = false;

    // Kept by the navigation service.
    Vec3 destination_{0};
    Vec3 velocity_{0};
    float remainingDistance_ = std::numeric_limits<float>::infinity();
    int crowdIndex_ = -1;
    unsigned syncedVersion_ = ~0u;
    bool pathPending_ = false;
    bool hasPath_ = false;
    bool moving_ = false;   // has a target it has not reached
    bool arrived_ = false;  // came to its last destination and stands there
    int waitsBehind_ = -1;  // the crowd slot of one standing at its goal it waits behind
    bool walksRound_ = false;  // on its way round those standing at its goal to a free place
    Vec3 roundTo_{0};          // that place
    bool offMeshReported_ = false;
};

}  // namespace velkrin
