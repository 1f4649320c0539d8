/*
 * Follows a mission's extra objectives and its clock to the ending, and the opening of enemy areas
 * as kills come in. The mission tests run the whole scene and write GP_manager::timer to jump to a
 * moment, then run time on so that its effect shows. The area test needs no scene: it gives a
 * Target plain objects as enemies.
 */
#include <gtest/gtest.h>

#include "MissionFixture.h"
#include "mission/GP_animation.h"
#include "mission/Target.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Text.h"
#include "scenery/TimeBomb.h"

namespace velkrin::test {
namespace {

TEST(ObjectiveBannerTest, TheBannerCountsTheObjectivesDoneOfAllInTheMission) {
    EXPECT_EQ(GP_manager::extraTaskText("Diffuse Bomb", 1, 2), "Diffuse Bomb  1/2");
    EXPECT_EQ(GP_manager::extraTaskText("Target Destroy", 1, 2), "Target Destroy  1/2");
}

TEST_F(MissionTest, TheFuelStationCountsDownItsTimeLimitAndIsWonOnlyWithTheBombDefused) {
    startMission(4, 3);
    GP_manager::timer = 0;
    // A frame of a microsecond redraws the clock without using up a visible part of the limit.
    frames(1, 1e-6);
    EXPECT_EQ(textOf("GameCanvas/Menu/Clock/TxtTime"), "8:00") << "the mission table's limit";
    EXPECT_EQ(PlayerPref::TotalExtraTask, 1);
    kill(3);
    // Longer than the 2.1 seconds that bring up the ending further down, so its absence here is
    // due to the bomb and not to a short wait.
    run(2.5);
    EXPECT_FALSE(shown("AfterLevel/EndCutScene")) << "the bomb still ticks";
    EXPECT_TRUE(shown("GameCanvas/TargetTask")) << "the objective is called to mind";
    gp->ExtraTaskDone("Diffuse Bomb");
    EXPECT_EQ(at("GameCanvas/ExtraTaskComplete")->find("TxtExtraTaskComple")
                  ->getComponent<ui::Text>()->text,
              "Diffuse Bomb  1/1");
    run(2.1);
    EXPECT_TRUE(shown("AfterLevel/EndCutScene"));
    // Ten minutes is well past the limit of eight, or 480 seconds.
    GP_manager::timer = 600;  // the limit passes during the cut-scene
    run(6);
    EXPECT_TRUE(gp->result.completed) << "a won mission no longer times out";
}

TEST_F(MissionTest, TheBombsCountdownWaitsForTheIntroAndThenKeepsStepWithTheClock) {
    startMission(4, 14, false);
    Object* bombObject = engine->find("TimeBomb");
    ASSERT_NE(bombObject, nullptr);
    auto* bomb = bombObject->getComponent<TimeBomb>();
    run(3);  // the briefing and the fly-over
    EXPECT_EQ(bomb->TxtTimeBump->text(), "08:00");
    EXPECT_EQ(textOf("GameCanvas/Menu/Clock/TxtTime"), "8:00");
    skipIntro();
    run(5.5);
    // After 5.5 seconds 474.5 of the 480 are left; the display rounds up to 475, which is 07:55.
    EXPECT_EQ(bomb->TxtTimeBump->text(), "07:55");
    EXPECT_NEAR(bomb->temp, 8 * 60 - GP_manager::timer, 0.05f) << "the bomb and the clock agree";
}

TEST_F(MissionTest, AnUntimedMissionWithObjectivesCountsItsClockUp) {
    startMission(10, 30);
    GP_manager::timer = 61;
    frames(1, 1e-6);
    EXPECT_EQ(textOf("GameCanvas/Menu/Clock/TxtTime"), "1:01");
    EXPECT_EQ(PlayerPref::TotalExtraTask, 2);
    EXPECT_EQ(PlayerPref::Health, 100);
}

TEST(TargetAreaTest, AreasOfTwoThreeAndOneOpenAfterTheSecondAndTheFifthKill) {
    Engine engine;
    auto* areas = engine.createObject("Areas")->addComponent<Target>();
    std::vector<std::vector<Object*>> enemies(3);
    for (size_t a = 0; a < 3; ++a) {
        areas->GPTargetArea.emplace_back();
        for (int i = 0; i < std::array{2, 3, 1}[a]; ++i) {
            enemies[a].push_back(engine.createObject("Enemy"));
            areas->GPTargetArea[a].Enemyies.emplace_back(enemies[a].back());
        }
    }
    auto open = [&](size_t a) { return enemies[a].front()->activeSelf(); };
    // The enemies are created active, so it takes this first step for Target to close the later
    // areas.
    engine.step(1.0 / 30);
    EXPECT_TRUE(open(0));
    EXPECT_FALSE(open(1));
    EXPECT_FALSE(open(2));
    struct Step {
        int area;
        bool secondOpen, thirdOpen;
    };
    int check = 0;
    // The second check uses up the two enemies of area 0, and the fifth the three of area 1. The
    // sixth ends the single one of area 2 and leaves currentArea at 3, one past the last index.
    for (Step s : {Step{0, false, false}, Step{1, true, false}, Step{1, true, false},
                   Step{1, true, false}, Step{2, true, true}, Step{3, true, true}}) {
        SCOPED_TRACE(testing::Message() << "check " << ++check);
        // No enemy is touched in between: each call by itself counts as one kill.
        areas->checkClearArea();
        EXPECT_EQ(areas->currentArea, s.area);
        EXPECT_EQ(open(1), s.secondOpen);
        EXPECT_EQ(open(2), s.thirdOpen);
    }
    areas->checkClearArea();  // kills past the last area change nothing
    EXPECT_EQ(areas->currentArea, 3);
}

}  // namespace
}  // namespace velkrin::test
