#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace velkrin {

/// What a mission asks besides its kills.
struct MissionRules {
    int extraTasks = 0;        // objectives to complete (a bomb, computers)
    int timeLimitMinutes = 0;  // 0: no time limit
    int parSeconds = 0;        // the clock a win must beat for its third star; 0: none
};

/// The mission table: five parallel lists indexed by mission number - 1, on the object
/// named "AllMissionInfo" of the menu and the mission scene.
class AllMissionInfo : public Behaviour {
public:
    std::vector<std::string> MissionName;
    std::vector<std::string> MissionTask;
    std::vector<std::string> MissionDate;
    std::vector<std::string> MissionLocation;
    std::vector<int> TotalKillInMission;
    /// Per mission, like the lists above; a table without them asks nothing more.
    std::vector<MissionRules> Rules;

    int missionCount() const { return static_cast<int>(TotalKillInMission.size()); }
    bool hasMission(int missionNo) const { return missionNo >= 1 && missionNo <= missionCount(); }
    MissionRules rulesOf(int missionNo) const {
        size_t at = static_cast<size_t>(missionNo - 1);
        return hasMission(missionNo) && at < Rules.size() ? Rules[at] : MissionRules{};
    }
};

}  // namespace velkrin
