/*
 * Checks a mission number against a freshly loaded table before passing it to `chooseMission`. An
 * unknown number fills `error` and returns false with nothing chosen; on success `error` is left
 * untouched.
 */
#include "content/scenes/MissionStart.h"

#include "content/data/MissionTable.h"
#include "state/AllMissionInfo.h"
#include "state/MissionChoice.h"

namespace velkrin::content {

bool prepareMission(int missionNo, std::string& error) {
    AllMissionInfo table;
    loadMissionTable(missionTableFile(), table);
    if (!table.hasMission(missionNo)) {
        error = "there is no mission " + std::to_string(missionNo) + " (the game has " +
                std::to_string(table.missionCount()) + ")";
        return false;
    }
    chooseMission(table, missionNo);
    return true;
}

}  // namespace velkrin::content
