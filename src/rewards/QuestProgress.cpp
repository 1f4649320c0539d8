/*
 * Turns lifetime statistics into a percentage for each quest and decides which quests can be
 * claimed. The quest number alone selects the measure: its last digit is the column and its tens
 * are the row, which helps pick the mission or the gun. Statistics are read once into a snapshot,
 * each unclaimed quest is measured, and the result is either stored or only counted. questReady
 * judges by the stored value, so new progress has to be stored before it can see it.
 */
#include "rewards/QuestProgress.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "platform/core/Object.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Text.h"
#include "state/PrefKeys.h"

namespace velkrin {

namespace {

/// What the column j of the quest table measures.
enum class Measure { Kills, Minutes, Mission, HeadShots, Gun, Distance };

Measure measureOf(int column) {
    switch (column) {
        case 0:
            return Measure::Kills;
        case 1:
            return Measure::Minutes;
        case 2:
        case 8:
            return Measure::Mission;
        case 3:
            return Measure::HeadShots;
        case 9:
            return Measure::Distance;
        default:
            // With quest % 10 as input, this covers columns 4 to 7.
            return Measure::Gun;
    }
}

/// The mission a mission quest clears: k + 1 in column 2, k + 11 in column 8.
int missionOf(int quest) {
    // Quest 32 gives mission 4 and quest 38 gives mission 14.
    return quest / 10 + (quest % 10 == 2 ? 1 : 11);
}

/// The gun of a gun quest as its text names it; the first five rows ask for other guns
/// than the last five in columns 5 to 7.
const char* gunTitle(int quest) {
    bool early = quest < 50;
    switch (quest % 10) {
        case 4:
            return "Sniper";
        case 5:
            return early ? "ShotGun" : "M4";
        case 6:
            return early ? "AK-47" : "M9";
        default:
            return early ? "MP5" : "FNP-90";
    }
}

// Splits rows and columns at the same points as gunTitle; the two switches have to change
// together.
int gunKills(int quest, const QuestStatistics& s) {
    bool early = quest < 50;
    switch (quest % 10) {
        case 4:
            return s.sniper;
        case 5:
            return early ? s.shotgun : s.m4;
        case 6:
            return early ? s.ak47 : s.m1911;
        default:
            return early ? s.mp5 : s.fnp;
    }
}

/// count × 100 / target, cut toward zero; wide enough that a large count cannot overflow.
int percentOf(int count, int target) {
    if (target == 0) return 0;
    // Widening comes before the multiplication, as count * 100 leaves the int range from about
    // 21.5 million. 37 of 150 gives 3700 / 150 = 24, and 450 of 300 gives 150, since nothing is
    // capped at 100 here.
    int64_t p = static_cast<int64_t>(count) * 100 / target;
    return static_cast<int>(
        std::clamp<int64_t>(p, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

std::string questTask(int quest, int target) {
    std::string t = std::to_string(target);
    switch (measureOf(quest % 10)) {
        case Measure::Kills:
            return "Kill " + t + " Zombies";
        case Measure::Minutes:
            return "Loyalty Bonus  " + t + "(MINUTE)";
        case Measure::Mission:
            // The target plays no part in a mission's text, nor in its percentage in
            // questProgress.
            return "Clear Mission " + std::to_string(missionOf(quest));
        case Measure::HeadShots:
            return t + " HeadShots";
        case Measure::Distance:
            return "DISTANCE SHOT " + t + "(METERS)";
        case Measure::Gun:
            break;
    }
    return std::string(gunTitle(quest)) + " [" + t + "] Kills";
}

QuestStatistics QuestStatistics::read(const PreferenceStore& prefs) {
    QuestStatistics s;
    s.kills = prefs.getInt(keys::kTotalKillsAllMissions);
    s.headShots = prefs.getInt(keys::kTotalHeadShot);
    // Whole minutes only: a stored 150 becomes 2.
    s.minutesPlayed = static_cast<int>(std::floor(prefs.getFloat(keys::kTotalTimePlayed) / 60));
    s.sniper = prefs.getInt(keys::killsByWeapon("Sniper"));
    s.m4 = prefs.getInt(keys::killsByWeapon("M4"));
    s.ak47 = prefs.getInt(keys::killsByWeapon("AK47"));
    s.shotgun = prefs.getInt(keys::killsByWeapon("Shotgun"));
    s.m1911 = prefs.getInt(keys::killsByWeapon("M1911"));
    s.mp5 = prefs.getInt(keys::killsByWeapon("MP5"));
    s.fnp = prefs.getInt(keys::killsByWeapon("FNP"));
    s.longestShot = prefs.getInt(keys::kTotalDistanceShot);
    return s;
}

std::optional<int> questProgress(int quest, int target, const QuestStatistics& stats,
                                 const PreferenceStore& prefs) {
    switch (measureOf(quest % 10)) {
        case Measure::Kills:
            return percentOf(stats.kills, target);
        case Measure::HeadShots:
            return percentOf(stats.headShots, target);
        case Measure::Distance:
            return percentOf(stats.longestShot, target);
        case Measure::Gun:
            return percentOf(gunKills(quest, stats), target);
        case Measure::Minutes:
            if (target == 0) return 0;
            // Clamped while still a double, because converting a double outside the int range is
            // undefined; 1e9 fits.
            return static_cast<int>(std::clamp(stats.minutesPlayed * 100.0 / target, -1e9, 1e9));
        case Measure::Mission:
            break;
    }
    // A mission is measured by its stored kill count against its stored enemy count: 18 of 24
    // gives 75. Unlike the other measures, it stops at 100.
    int mission = missionOf(quest);
    int killTarget = prefs.getInt(keys::totalEnemyInMission(mission));
    if (killTarget == 0) return std::nullopt;  // never started
    int best = prefs.getInt(keys::totalEnemiesKillInMission(mission));
    return std::clamp(percentOf(best, killTarget), -10, 100);
}

bool questClaimed(const PreferenceStore& prefs, int quest) {
    return prefs.getInt(keys::taskCompleted(quest)) == 1;
}

bool questReady(const PreferenceStore& prefs, int quest) {
    return !questClaimed(prefs, quest) && prefs.getInt(keys::tempPercentage(quest)) > 99;
}

void storeQuestProgress(PreferenceStore& prefs, const std::vector<int>& targets) {
    QuestStatistics stats = QuestStatistics::read(prefs);
    int quests = std::min(kQuestCount, static_cast<int>(targets.size()));
    for (int i = 0; i < quests; ++i) {
        if (questClaimed(prefs, i)) continue;
        auto p = questProgress(i, targets[static_cast<size_t>(i)], stats, prefs);
        std::string key = keys::tempPercentage(i);
        // An empty result leaves the stored percentage as it was. The hasKey test gets a first
        // result written even if getInt returns the same number for an absent key; unchanged
        // values cost no write.
        if (p && (!prefs.hasKey(key) || prefs.getInt(key) != *p)) prefs.setInt(key, *p);
    }
}

int countReadyQuests(const PreferenceStore& prefs, const std::vector<int>& targets) {
    QuestStatistics stats = QuestStatistics::read(prefs);
    int quests = std::min(kQuestCount, static_cast<int>(targets.size()));
    int ready = 0;
    for (int i = 0; i < quests; ++i) {
        if (questClaimed(prefs, i)) continue;
        auto p = questProgress(i, targets[static_cast<size_t>(i)], stats, prefs);
        // Falls back to the stored percentage when a mission gives no result, matching what
        // storeQuestProgress would leave in place.
        if (p.value_or(prefs.getInt(keys::tempPercentage(i))) > 99) ready += 1;
    }
    return ready;
}

std::string questBadge(int count) {
    char buf[16];
    // The width is a minimum, so 100 prints as three digits; 16 bytes hold any 32-bit int.
    std::snprintf(buf, sizeof buf, "%02d", count);
    return buf;
}

void showQuestBadge(ui::Text* badge, int count) {
    if (!badge) return;
    badge->text = questBadge(count);
    // At 0 the text has still been written, but it is hidden along with its parent.
    if (Object* holder = badge->object().parent()) holder->setActive(count > 0);
}

}  // namespace velkrin
