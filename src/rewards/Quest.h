#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "rewards/QuestItem.h"

namespace velkrin {
namespace ui {
class Text;
}

/// The quest list, on the object whose children are the rows "quest1 (1)", "quest1 (2)", ...
/// Its start builds the texts, stores every open quest's progress from the statistics and
/// counts the quests ready to claim into `PlayerPref::TotalQuest`; `resetQuest` draws the
/// rows, ready quests first and claimed ones last.
class Quest : public Behaviour {
public:
    std::vector<int> Target;
    std::vector<int> medal;
    std::vector<std::string> QuestTask;
    std::vector<QuestItem> items;
    std::vector<Ref<Object>> quest;
    int totalquest = 0;
    Ref<ui::Text> TextTotalQuest;

    void start() override;
    /// The list's start: builds the texts, stores the progress and counts the ready quests.
    /// The menu calls it at its own start too, so that its badge is right while the panel
    /// (and so this list) is still hidden; it runs once.
    void prepareList();
    /// Rebuilds the rows from the stored progress and draws them (the panel's opening and
    /// every claim call it).
    void resetQuest();
    void LogItems(const std::string& title);

    /// The name of the k-th row (from 1).
    static std::string rowName(int k);

private:
    /// The rows in child order, stopping at the first name out of sequence; each is handed
    /// to `visit` with its quest number.
    template <class Visit>
    void walkRows(Visit visit);
    void drawRow(Object& row, const QuestItem& item);
    void showBadge();

    bool prepared_ = false;
};

}  // namespace velkrin
