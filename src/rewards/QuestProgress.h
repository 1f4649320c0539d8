#pragma once
#include <optional>
#include <string>
#include <vector>

namespace velkrin::ui {
class Text;
}

namespace velkrin {

class PreferenceStore;

/// The hundred quests: quest i = 10 k + j measures, by its column j, lifetime kills, minutes
/// played, clearing mission k + 1, head shots, kills with a gun, clearing mission k + 11 or
/// the longest kill shot, against its target.
inline constexpr int kQuestCount = 100;

/// The quest's text, built from its number and target ("Kill 50 Zombies").
std::string questTask(int quest, int target);

/// The lifetime statistics the quests measure, read once from the saved game.
struct QuestStatistics {
    int kills = 0;
    int headShots = 0;
    int minutesPlayed = 0;
    int sniper = 0, m4 = 0, ak47 = 0, shotgun = 0, m1911 = 0, mp5 = 0, fnp = 0;
    int longestShot = 0;

    static QuestStatistics read(const PreferenceStore& prefs);
};

/// The quest's progress in percent from the statistics, or nothing for a mission quest whose
/// mission has never been started (its stored progress stands). A target of 0 gives 0.
std::optional<int> questProgress(int quest, int target, const QuestStatistics& stats,
                                 const PreferenceStore& prefs);

bool questClaimed(const PreferenceStore& prefs, int quest);
/// Not claimed and its stored progress is 100 or more.
bool questReady(const PreferenceStore& prefs, int quest);

/// Stores the progress of every quest not yet claimed (the list's start does this).
void storeQuestProgress(PreferenceStore& prefs, const std::vector<int>& targets);

/// How many quests are ready to claim by the statistics as they stand: what the menu's
/// badge will show once the list stores their progress. Writes nothing.
int countReadyQuests(const PreferenceStore& prefs, const std::vector<int>& targets);

/// A count shown with at least two digits: "00", "07", "12".
std::string questBadge(int count);
/// Writes the count into the menu's badge text and shows the badge (the text's parent)
/// only while some quest is ready.
void showQuestBadge(ui::Text* badge, int count);

}  // namespace velkrin
