/*
 * Reads the missions into parallel lists, where index i of each list belongs to mission i. Loading
 * goes through DataFile and then readMissionTable, which checks the number of missions and the
 * range of each number before it touches the caller's table.
 */
#include "content/data/MissionTable.h"

#include "platform/data/DataFile.h"
#include "state/AllMissionInfo.h"

namespace velkrin::content {

void loadMissionTable(const std::filesystem::path& file, AllMissionInfo& table) {
    readMissionTable(DataFile::load(file), table);
}

void readMissionTable(const DataFile& data, AllMissionInfo& table) {
    DataNode missions = data.root()["missions"];
    if (missions.size() == 0) missions.fail("needs at least one mission");
    if (missions.size() > kMostMissions)
        missions.fail("holds more than " + std::to_string(kMostMissions) + " missions");
    // Filled apart from the caller's table, so a bad field halfway through the file leaves the old
    // missions whole.
    AllMissionInfo loaded;
    for (size_t i = 0; i < missions.size(); ++i) {
        DataNode m = missions[i];
        loaded.MissionName.push_back(m["name"].asString());
        loaded.MissionTask.push_back(m["task"].asString());
        loaded.MissionDate.push_back(m["date"].asString());
        loaded.MissionLocation.push_back(m["location"].asString());
        int kills = m["kills"].asInt(1, 10000);
        loaded.TotalKillInMission.push_back(kills);
        MissionRules rules;
        // An absent key keeps the default of MissionRules. A par may reach 60 * 60 = 3600 seconds.
        if (m.has("extraTasks")) rules.extraTasks = m["extraTasks"].asInt(0, kMostExtraTasks);
        if (m.has("timeLimit")) rules.timeLimitMinutes = m["timeLimit"].asInt(0, kLongestTimeLimit);
        if (m.has("par")) rules.parSeconds = m["par"].asInt(1, kLongestTimeLimit * 60);
        loaded.Rules.push_back(rules);
    }
    // Only these six lists are replaced; whatever else the table holds stays as it was.
    table.MissionName = std::move(loaded.MissionName);
    table.MissionTask = std::move(loaded.MissionTask);
    table.MissionDate = std::move(loaded.MissionDate);
    table.MissionLocation = std::move(loaded.MissionLocation);
    table.TotalKillInMission = std::move(loaded.TotalKillInMission);
    table.Rules = std::move(loaded.Rules);
}

std::filesystem::path missionTableFile() { return gameDataDir() / "missions.json"; }

}  // namespace velkrin::content
