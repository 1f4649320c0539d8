#pragma once
#include <filesystem>

#include "rewards/QuestTable.h"

namespace velkrin {
class DataFile;
}

namespace velkrin::content {

/// Reads quests.json: exactly one target and one medal reward for each of the hundred
/// quests; throws DataError naming the file and the field.
QuestTable loadQuestTable(const std::filesystem::path& file);
QuestTable readQuestTable(const DataFile& data);
std::filesystem::path questTableFile();
/// The game's own quest table, read once.
const QuestTable& questTable();

}  // namespace velkrin::content
