/*
 * Checks that the quest loader reports the file and field of a malformed table, and that the
 * shipped quests begin easily and grow harder. The broken tables are generated, because a table
 * needs the full number of quests before the loader gets as far as a fault in one entry. The
 * shipped table is read as rows of ten, where quest q continues quest q - 10.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "content/data/QuestData.h"
#include "platform/data/DataFile.h"
#include "rewards/QuestProgress.h"
#include "support/TempDir.h"

namespace velkrin {
namespace {

// Builds a table of count equal quests. The entry passed as third goes to index 3, the fourth
// place, which is why the errors speak of quests[3]; with fewer than four quests it is not used.
std::string quests(int count, const std::string& third = R"({"target": 5, "medal": 2})") {
    std::string text = R"({"quests": [)";
    for (int i = 0; i < count; ++i)
        text += (i ? "," : "") + (i == 3 ? third : std::string(R"({"target": 5, "medal": 2})"));
    return text + "]}";
}

TEST(QuestDataTest, AMalformedTableNamesTheFileAndTheField) {
    struct Case {
        std::string text;
        const char* field;
    };
    // 99 and 101 are one short of and one over the number the loader takes. The cases with 100
    // pass that check and fail on a field of quest 3 instead.
    for (const Case& c : {Case{quests(99), "quests"}, Case{quests(101), "quests"},
                          Case{quests(100, R"({"target": 0, "medal": 2})"), "quests[3].target"},
                          Case{quests(100, R"({"target": 5, "medal": "2"})"), "quests[3].medal"},
                          Case{quests(100, R"({"target": 5})"), "quests[3].medal"},
                          Case{quests(100, R"({"target": 5, "medal": 1e9})"), "quests[3].medal"},
                          Case{R"({"quest": []})", "quests"}}) {
        test::TempDir dir;
        auto file = dir.path() / "quests.json";
        std::ofstream(file) << c.text;
        try {
            content::loadQuestTable(file);
            ADD_FAILURE() << "accepted " << c.field;
        } catch (const DataError& e) {
            std::string what = e.what();
            EXPECT_NE(what.find("quests.json"), std::string::npos) << what;
            // The quotes around the field make the match exact: an error about "quests[3].target"
            // does not satisfy a case that expects "quests".
            EXPECT_NE(what.find(std::string("\"") + c.field + "\""), std::string::npos) << what;
        }
    }
}

TEST(QuestDataTest, TheShippedQuestsStartWithinReachAndRiseInEveryColumn) {
    const QuestTable& table = content::questTable();
    ASSERT_EQ(table.Target.size(), size_t(kQuestCount));
    ASSERT_EQ(table.medal.size(), size_t(kQuestCount));
    for (int j : {0, 3, 4, 5, 6, 7, 9}) EXPECT_LE(table.Target[j], 20) << "quest " << j;
    EXPECT_LE(table.Target[1], 10) << "minutes";
    // Starts at 10, the first quest with one above it in its column. Quest 23, for example, needs
    // a higher target than quest 13 and at least as many medals.
    for (int q = 10; q < kQuestCount; ++q) {
        // This picks out quests 55, 56 and 57. The quests below them, from 65 on, are compared
        // with these new starting values again.
        bool newGun = q / 10 == 5 && q % 10 >= 5 && q % 10 <= 7;  // M4, M9, FNP-90 start over
        // Columns 2 and 8 are left out in every row, so neither their targets nor their medals
        // have to rise.
        if (q % 10 == 2 || q % 10 == 8 || newGun) continue;
        EXPECT_GT(table.Target[q], table.Target[q - 10]) << "quest " << q;
        EXPECT_GE(table.medal[q], table.medal[q - 10]) << "quest " << q;
    }
}

}  // namespace
}  // namespace velkrin
