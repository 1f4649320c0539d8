/*
 * Copies one mission's entries into the shared PlayerPref fields; numbers start at 1, so mission 3
 * reads index 2 of both lists.
 */
#include "state/MissionChoice.h"

#include "state/AllMissionInfo.h"
#include "state/PlayerPref.h"

namespace velkrin {

void chooseMission(const AllMissionInfo& table, int missionNo) {
    PlayerPref::LevelNo = PlayerPref::MissionNo = missionNo;
    PlayerPref::MissionTask = table.MissionTask[missionNo - 1];
    PlayerPref::TotalEnemy = table.TotalKillInMission[missionNo - 1];
    PlayerPref::IsComeFromMenu = true;
    PlayerPref::IsReplayGame = false;
}

}  // namespace velkrin
