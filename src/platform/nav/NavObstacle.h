#pragma once
#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace velkrin {

class NavigationService;

/// Something agents keep away from. A plain obstacle is a round shape the crowd steers
/// around (its radius is the larger half of its footprint); a carving one cuts its box out
/// of the navmesh, so paths go around it — for things that stay put, like barricades.
class NavObstacle : public Component {
public:
    const Vec3& size() const { return size_; }
    void setSize(const Vec3& size);
    const Vec3& center() const { return center_; }
    void setCenter(const Vec3& center);
    bool carving() const { return carving_; }
    void setCarving(bool carve);

    void onEnable() override;
    void onDisable() override;

private:
    friend class NavigationService;
    NavigationService* service() const;
    void changed();

    Vec3 size_{1};
    Vec3 center_{0};
    bool carving_ = false;

    // Kept by the navigation service.
    int crowdIndex_ = -1;
    unsigned syncedVersion_ = ~0u;
};

}  // namespace velkrin
