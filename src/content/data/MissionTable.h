#pragma once
#include <filesystem>

namespace velkrin {
class AllMissionInfo;
}

namespace velkrin::content {

/// Fills the mission table from missions.json; throws DataError naming the file and field.
void loadMissionTable(const std::filesystem::path& file, AllMissionInfo& table);
/// The game's own missions.json.
std::filesystem::path missionTableFile();

}  // namespace velkrin::content
