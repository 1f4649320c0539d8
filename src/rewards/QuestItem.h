#pragma once
#include <string>

namespace velkrin {

/// One quest as a row of the quest list shows it.
struct QuestItem {
    int No = 0;  // quest number, 0-99
    /// Progress in percent (above 100 once the goal is passed); `kClaimed` once paid.
    int Percentage = 0;
    int Original_Percentage = 0;  // part of the record; the list does not use it
    int medal = 0;
    std::string Task;

    static constexpr int kClaimed = -10;
};

}  // namespace velkrin
