/*
 * Loads the shipped mission table to check its size and balance, then feeds the same loader small
 * malformed tables. A refused table must raise a DataError naming the file and the place of the
 * fault, and must leave the caller's AllMissionInfo as it was. The inline JSON is written to one
 * temporary file that is overwritten for each case.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "content/data/MissionTable.h"
#include "platform/data/DataFile.h"
#include "state/AllMissionInfo.h"
#include "support/TempDir.h"

namespace velkrin {
namespace {

TEST(MissionTableTest, TheShippedTableHasTwentyMissionsWithRisingTargets) {
    AllMissionInfo table;
    content::loadMissionTable(content::missionTableFile(), table);
    ASSERT_EQ(table.missionCount(), 20);
    EXPECT_EQ(table.MissionName.size(), 20u);
    EXPECT_EQ(table.MissionLocation.size(), 20u);
    // Strictly rising: two neighbouring missions with equal targets fail too.
    for (int i = 1; i < 20; ++i) EXPECT_GT(table.TotalKillInMission[i], table.TotalKillInMission[i - 1]);
    for (size_t i = 0; i < table.Rules.size(); ++i) {
        const MissionRules& rules = table.Rules[i];
        EXPECT_GT(rules.parSeconds, 0) << "mission " << i + 1;
        // A par past the clock would give its star to every win.
        if (rules.timeLimitMinutes > 0) {
            EXPECT_LT(rules.parSeconds, rules.timeLimitMinutes * 60) << "mission " << i + 1;
        }
    }
    // Missions are numbered from 1 while the lists are indexed from 0, so mission 20 is the entry
    // at index 19 and 21 is the first number past the end.
    EXPECT_TRUE(table.hasMission(20));
    EXPECT_FALSE(table.hasMission(21));
}

TEST(MissionTableTest, MalformedFilesNameTheFileAndTheFieldAndChangeNothing) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Each expected text is searched for inside the message. Where the wording matters it is
    // spelled out; elsewhere only the field's path is pinned, so the explanation may change
    // freely. The last case does not parse, so it has no field to name.
    const Case cases[] = {
        {R"({"missions": [{"name": "A", "task": "t", "date": "d", "location": "l", "kills": "8"}]})",
         "field \"missions[0].kills\": expected a whole number"},
        {R"({"missions": [{"name": "A", "task": "t", "date": "d", "kills": 3}]})",
         "field \"missions[0].location\": is missing"},
        {R"({"missions": []})", "field \"missions\": needs at least one mission"},
        {R"({"missions": [{"name": "A", "task": "t", "date": "d", "location": "l", "kills": 0}]})",
         "field \"missions[0].kills\""},
        {R"({"missions": [{"name": "A", "task": "t", "date": "d", "location": "l", "kills": 3,
             "extraTasks": -1}]})",
         "field \"missions[0].extraTasks\""},
        {R"({"missions": [{"name": "A", "task": "t", "date": "d", "location": "l", "kills": 3,
             "timeLimit": 1e9}]})",
         "field \"missions[0].timeLimit\""},
        {R"({"missions": [{"name": "A", "task": "t", "date": "d", "location": "l", "kills": 3,
             "par": 0}]})",
         "field \"missions[0].par\""},
        {"{\"missions\": [", "not valid JSON"},
    };
    test::TempDir dir;
    for (const Case& c : cases) {
        auto file = dir / "missions.json";
        std::ofstream(file) << c.text;
        AllMissionInfo table;
        // A marker value: a loader that filled the table while still reading would have replaced
        // or cleared it by the time it threw.
        table.TotalKillInMission = {99};
        try {
            content::loadMissionTable(file, table);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const DataError& e) {
            std::string msg = e.what();
            EXPECT_NE(msg.find("missions.json"), std::string::npos) << msg;
            EXPECT_NE(msg.find(c.expected), std::string::npos) << msg;
        }
        // Checked outside the try block, so it also runs when a file was wrongly accepted.
        EXPECT_EQ(table.TotalKillInMission, std::vector<int>{99});
    }
}

}  // namespace
}  // namespace velkrin
