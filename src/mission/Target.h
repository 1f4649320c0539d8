#pragma once
#include <vector>

#include "platform/core/Behaviour.h"

namespace velkrin {

/// One group of enemies of an area-clearing mission, and the kills counted while it was the
/// area being cleared.
struct GP_TargetArea {
    std::vector<Ref<Object>> Enemyies;
    int killEnemy = 0;
};

/// An area-clearing target: the mission's enemies come in groups, one area at a time. At
/// first only the first area's enemies are about; each kill counts toward the current area,
/// and once its count reaches the area's size the next area's enemies come out.
class Target : public Behaviour {
public:
    std::vector<GP_TargetArea> GPTargetArea;
    int TotalArea = 0;
    int currentArea = 0;

    void start() override;
    /// Counts one kill toward the current area (the mission controller calls it per kill).
    void checkClearArea();

private:
    void showArea(size_t area, bool shown);
};

}  // namespace velkrin
