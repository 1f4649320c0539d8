#pragma once
#include <vector>

#include "platform/core/Behaviour.h"

namespace velkrin {

/// A patrol route: the waypoints are this node's children, in child order. They are
/// collected when the object wakes; `collect` gathers them again after children change.
class WaypointGroup : public Behaviour {
public:
    std::vector<Ref<Object>> wayPoints;

    void awake() override { collect(); }
    void collect();
    /// The 0-based index of `waypoint` in the route, or -1.
    int indexOf(const Object* waypoint) const;
};

}  // namespace velkrin
