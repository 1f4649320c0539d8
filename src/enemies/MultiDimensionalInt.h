#pragma once
#include <string>
#include <vector>

namespace velkrin {

/// One wave of a `WaveManager`: one entry per spawner, in the order of its `NpcSpawners`.
struct MultiDimensionalInt {
    std::vector<int> NpcCounts;         // enemies each spawner creates in this wave
    std::vector<int> NpcLoads;          // enemies of each spawner alive at once, at most
    std::vector<float> NpcDelay;        // seconds between two creations by each spawner
    std::vector<std::string> NpcTypes;  // the enemy template of each spawner
};

}  // namespace velkrin
