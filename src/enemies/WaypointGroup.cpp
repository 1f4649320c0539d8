/*
 * Rebuilds the route from scratch on each collect, so indices taken earlier may no longer hold;
 * lookup goes by object identity and takes the first match.
 */
#include "enemies/WaypointGroup.h"

#include "platform/core/Object.h"

namespace velkrin {

void WaypointGroup::collect() {
    wayPoints.clear();
    for (int i = 0; i < object().childCount(); ++i) wayPoints.push_back(object().child(i));
}

int WaypointGroup::indexOf(const Object* waypoint) const {
    for (size_t i = 0; i < wayPoints.size(); ++i)
        if (wayPoints[i].get() == waypoint) return static_cast<int>(i);
    return -1;
}

}  // namespace velkrin
