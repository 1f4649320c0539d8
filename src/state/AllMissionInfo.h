#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace velkrin {

/// The mission table: five parallel lists indexed by mission number - 1, on the object
/// named "AllMissionInfo" of the menu and the mission scene.
class AllMissionInfo : public Behaviour {
public:
    std::vector<std::string> MissionName;
    std::vector<std::string> MissionTask;
    std::vector<std::string> MissionDate;
    std::vector<std::string> MissionLocation;
    std::vector<int> TotalKillInMission;

    int missionCount() const { return static_cast<int>(TotalKillInMission.size()); }
    bool hasMission(int missionNo) const { return missionNo >= 1 && missionNo <= missionCount(); }
};

}  // namespace velkrin
