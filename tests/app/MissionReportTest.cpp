/*
 * Ends mission 2 once as a win and once as a loss, and reads the result back through the mission's
 * controller: nothing while it is undecided, then one text line and an exit code.
 */
#include <gtest/gtest.h>

#include "app/MissionReport.h"
#include "mission/GP_manager.h"
#include "state/PlayerPref.h"
#include "support/GameFixture.h"

namespace velkrin {
namespace {

class MissionReportTest : public test::GameFixture {};

TEST_F(MissionReportTest, TheResultLineNamesTheOutcomeKillsTargetRewardAndClock) {
    for (bool won : {true, false}) {
        PlayerPref::MissionNo = PlayerPref::LevelNo = 2;
        PlayerPref::TotalEnemy = 10;
        load("mission");
        auto* gp = MissionReport::controllerOf(*engine);
        ASSERT_NE(gp, nullptr);
        EXPECT_FALSE(MissionReport::of(*gp));
        PlayerPref::KillEnemy = 4;
        // Rounded to one decimal, this prints as 83.3.
        GP_manager::timer = 83.26f;
        if (won)
            gp->GameCompleted();
        else
            gp->GameOver();
        auto report = MissionReport::of(*gp);
        ASSERT_TRUE(report);
        EXPECT_EQ(report->line, std::string("mission 2 ") + (won ? "completed" : "failed") +
                                    " kills=4 target=10 reward=20 clock=83.3");
        EXPECT_EQ(report->exitCode, won ? 0 : 3);
        // Both passes share one engine, so the next one must begin at normal speed.
        engine->time().timeScale = 1;
    }
}

}  // namespace
}  // namespace velkrin
