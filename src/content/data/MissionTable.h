#pragma once
#include <cstddef>
#include <filesystem>

namespace velkrin {
class AllMissionInfo;
class DataFile;
}

namespace velkrin::content {

/// Fills the mission table from missions.json; throws DataError naming the file and field.
void loadMissionTable(const std::filesystem::path& file, AllMissionInfo& table);
void readMissionTable(const DataFile& data, AllMissionInfo& table);
/// Missions the level files are numbered for (levels/01.json to 99.json).
constexpr size_t kMostMissions = 99;
/// A mission's optional "extraTasks" (objectives besides the kills), "timeLimit" (whole
/// minutes; 0 or absent: none) and "par" (the seconds a win must beat for its clock star;
/// absent: no such star) stay within these.
constexpr int kMostExtraTasks = 20;
constexpr int kLongestTimeLimit = 60;
/// The game's own missions.json.
std::filesystem::path missionTableFile();

}  // namespace velkrin::content
