#pragma once

namespace velkrin {

class AllMissionInfo;

/// Makes `missionNo` the mission to play: its number, objective and kill target from the
/// table, entered as from the menu (with the intro). The table must hold the mission.
void chooseMission(const AllMissionInfo& table, int missionNo);

}  // namespace velkrin
