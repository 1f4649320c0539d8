/*
 * Fills the panel's rows with quests, ordered by how near each is to being claimed. Preparation
 * runs once: it writes current progress to the preferences, then counts the ready quests for the
 * badge. Redrawing reads that stored progress back, sorts it and deals the results onto the rows
 * from the top, so it relies on preparation for both percentages and task texts. Redrawing leaves
 * the ready count as it was.
 */
#include "rewards/Quest.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "rewards/QuestProgress.h"
#include "state/PlayerPref.h"
#include "state/PrefKeys.h"

namespace velkrin {

namespace {
void setShown(Object& row, const char* child, bool shown) {
    if (Object* o = row.find(child)) o->setActive(shown);
}
void setText(Object& row, const char* child, const std::string& text) {
    if (Object* o = row.find(child))
        if (auto* t = o->getComponent<ui::Text>()) t->text = text;
}
void setValue(Object& row, const char* child, float value) {
    if (Object* o = row.find(child))
        if (auto* s = o->getComponent<ui::Slider>()) s->setValueWithoutNotify(value);
}
int at(const std::vector<int>& values, int i) {
    return i < static_cast<int>(values.size()) ? values[static_cast<size_t>(i)] : 0;
}
}  // namespace

std::string Quest::rowName(int k) {
    return "quest1 (" + std::to_string(k) + ")";
}

template <class Visit>
void Quest::walkRows(Visit visit) {
    totalquest = 0;
    for (int c = 0; c < object().childCount() && totalquest < kQuestCount; ++c) {
        Object* row = object().child(c);
        // A child with another name is passed over, and the walk goes on looking for the same
        // number. Children numbered 1, 3, 2 give quests 0 and 1; the row numbered 3 is not
        // revisited.
        if (row->name() != rowName(totalquest + 1)) continue;
        visit(*row, totalquest);
        totalquest += 1;
    }
}

void Quest::start() {
    prepareList();
}

void Quest::prepareList() {
    if (prepared_) return;
    prepared_ = true;
    QuestTask.clear();
    for (int i = 0; i < kQuestCount; ++i) QuestTask.push_back(questTask(i, at(Target, i)));
    PreferenceStore& prefs = engine().prefs();
    // Must come before the walk, since questReady looks at the stored percentages and not at the
    // statistics.
    storeQuestProgress(prefs, Target);
    PlayerPref::TotalQuest = 0;
    walkRows([&prefs](Object&, int n) {
        if (questReady(prefs, n)) PlayerPref::TotalQuest += 1;
    });
    showBadge();
}

void Quest::resetQuest() {
    items.clear();
    quest.clear();
    PreferenceStore& prefs = engine().prefs();
    walkRows([this, &prefs](Object& row, int n) {
        QuestItem item;
        item.No = n;
        item.Percentage =
            questClaimed(prefs, n) ? QuestItem::kClaimed : prefs.getInt(keys::tempPercentage(n));
        item.Task = n < static_cast<int>(QuestTask.size()) ? QuestTask[static_cast<size_t>(n)]
                                                           : std::string();
        item.medal = at(medal, n);
        quest.push_back(&row);
        items.push_back(std::move(item));
    });
    // Equal percentages keep quest order: 40, 120, claimed, 40 for quests 0 to 3 come out as
    // quests 1, 0, 3, 2.
    std::stable_sort(items.begin(), items.end(), [](const QuestItem& a, const QuestItem& b) {
        return a.Percentage > b.Percentage;
    });
    LogItems("quests");
}

void Quest::LogItems(const std::string&) {
    for (size_t r = 0; r < quest.size() && r < items.size(); ++r)
        if (Object* row = quest[r].get()) drawRow(*row, items[r]);
    showBadge();
}

void Quest::drawRow(Object& row, const QuestItem& item) {
    bool ready = item.Percentage >= 100;
    bool claimed = item.Percentage < 0;
    setText(row, "Task", item.Task);
    setText(row, "Txt_percent", std::to_string(item.Percentage) + "%");
    setText(row, "Text_medal", std::to_string(item.medal).insert(0, 1, '+'));
    // After the sort a row's name no longer tells its quest, so the number and the price travel
    // with the row in these two sliders.
    setValue(row, "Claim/No", static_cast<float>(item.No));
    setValue(row, "Claim/Price", static_cast<float>(item.medal));
    setValue(row, "slider_percentage", static_cast<float>(item.Percentage));
    setShown(row, "slider_percentage", !ready && !claimed);
    setShown(row, "Txt_percent", !ready && !claimed);
    setShown(row, "Text_medal", !claimed);
    setShown(row, "Claim", ready);
    setShown(row, "Completed", claimed);
    setShown(row, "GOOD", claimed);
}

void Quest::showBadge() {
    showQuestBadge(TextTotalQuest.get(), PlayerPref::TotalQuest);
}

}  // namespace velkrin
