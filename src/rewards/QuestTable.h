#pragma once
#include <vector>

namespace velkrin {

/// The target and the medal reward of every quest, by quest number (from quests.json).
struct QuestTable {
    std::vector<int> Target;
    std::vector<int> medal;
};

}  // namespace velkrin
