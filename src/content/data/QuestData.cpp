/*
 * Reads a target and a medal reward for each quest into two parallel lists, refusing a wrong
 * number of quests or a value out of range. The game's own table is loaded on first use and then
 * shared.
 */
#include "content/data/QuestData.h"

#include "platform/data/DataFile.h"
#include "rewards/QuestProgress.h"

namespace velkrin::content {

namespace {
constexpr int kMostTarget = 1000000;
constexpr int kMostMedals = 100000;

// Both ends are allowed: with 1 to 1000000, 1 passes and 0 fails.
int within(const DataNode& n, int min, int max) {
    int v = n.asInt();
    if (v < min || v > max)
        n.fail("expected a number from " + std::to_string(min) + " to " + std::to_string(max));
    return v;
}
}  // namespace

QuestTable loadQuestTable(const std::filesystem::path& file) {
    return readQuestTable(DataFile::load(file));
}

QuestTable readQuestTable(const DataFile& data) {
    DataNode quests = data.root()["quests"];
    if (quests.size() != static_cast<size_t>(kQuestCount))
        quests.fail("needs exactly " + std::to_string(kQuestCount) + " quests");
    QuestTable table;
    for (size_t i = 0; i < quests.size(); ++i) {
        table.Target.push_back(within(quests[i]["target"], 1, kMostTarget));
        table.medal.push_back(within(quests[i]["medal"], 1, kMostMedals));
    }
    return table;
}

std::filesystem::path questTableFile() {
    return gameDataDir() / "quests.json";
}

const QuestTable& questTable() {
    // If loading throws, the static stays unset and the next call tries again.
    static const QuestTable table = loadQuestTable(questTableFile());
    return table;
}

}  // namespace velkrin::content
