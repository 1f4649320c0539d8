/*
 * Tests how a mission opens: the typed briefing, the fly-over, the hand-over to the player's HUD
 * and the release of the final zombie. From the menu these come in that order; a replay leaves out
 * the briefing. The tests set the shared PlayerPref values first, load the scene, and then follow
 * the LevelZombieInfo found in it.
 */
#include <gtest/gtest.h>

#include "mission/FlythroughCameraController.h"
#include "mission/LevelZombieInfo.h"
#include "mission/Typewriter.h"
#include "platform/ui/Text.h"
#include "state/PlayerPref.h"
#include "support/GameFixture.h"

namespace velkrin {
namespace {

class LevelSetupTest : public test::GameFixture {
protected:
    // PlayerPref is static state that the scene reads, so it is filled in before the load. A start
    // that is not from the menu counts as a replay here.
    void startMission(bool fromMenu, int target = 8) {
        PlayerPref::MissionNo = PlayerPref::LevelNo = 1;
        PlayerPref::TotalEnemy = target;
        PlayerPref::IsComeFromMenu = fromMenu;
        PlayerPref::IsReplayGame = !fromMenu;
        load("mission");
        setup = engine->find("GP_Manager")->getComponent<LevelZombieInfo>();
        ASSERT_NE(setup, nullptr);
    }
    // Gives null once the camera rig is gone, so callers check the result before using it.
    FlythroughCameraController* flyover() {
        Object* cam = setup->FlyCamera ? setup->FlyCamera->find("Camera") : nullptr;
        return cam ? cam->getComponent<FlythroughCameraController>() : nullptr;
    }
    LevelZombieInfo* setup = nullptr;
};

TEST_F(LevelSetupTest, FromTheMenuTheBriefingIsTypedThenTheFlyoverRunsAndHandsOver) {
    startMission(true);
    EXPECT_TRUE(shown("GameCanvas/other_level_info"));
    EXPECT_FALSE(setup->FlyCamera->activeInHierarchy());
    // The start uses the flag up, although it was set to true just before the load.
    EXPECT_FALSE(PlayerPref::IsComeFromMenu);
    run(1.0);
    std::string name = textOf("GameCanvas/other_level_info/Sheet/Name");
    EXPECT_EQ(name, "Mission: First Light");
    run(8.0);  // every line typed (a letter a frame or two), then one more second
    EXPECT_FALSE(at("GameCanvas/other_level_info"));
    EXPECT_TRUE(setup->FlyCamera->activeInHierarchy());
    EXPECT_TRUE(shown("GameCanvas/SkipFlyCamera"));
    EXPECT_FALSE(shown("Canves fps"));
    // 12.3 seconds in all, enough for the fly-over to end and its rig to be destroyed.
    run(0.7 + 10 + 1.6);
    EXPECT_FALSE(setup->FlyCamera);  // the rig is gone after the fly-over
    EXPECT_TRUE(shown("Canves fps"));
}

TEST_F(LevelSetupTest, ATapFinishesTheTypingAndASecondTapHandsOver) {
    startMission(true);
    run(0.3);
    // rfind from position 0 gives 0 only if the text begins with these words. Anything else means
    // the task line is not typed that far yet, so the tap below really cuts the typing short.
    ASSERT_NE(textOf("GameCanvas/other_level_info/Sheet/Task").rfind("Mission task: ", 0), 0u);
    press("GameCanvas/other_level_info");
    frames(1);
    auto* task = at("GameCanvas/other_level_info/Sheet/Task")->getComponent<Typewriter>();
    EXPECT_EQ(textOf("GameCanvas/other_level_info/Sheet/Task"), task->line());
    EXPECT_EQ(textOf("GameCanvas/other_level_info/Sheet/Date"), "Date: Day 1 - 06:40");
    run(1.5);
    EXPECT_TRUE(shown("GameCanvas/other_level_info")) << "a finished briefing waits to be read";
    press("GameCanvas/other_level_info");
    frames(1);
    EXPECT_FALSE(at("GameCanvas/other_level_info"));
    EXPECT_TRUE(setup->FlyCamera->activeInHierarchy());
}

TEST_F(LevelSetupTest, AReplaySkipsTheBriefingAndFliesAtOnce) {
    startMission(false);
    EXPECT_FALSE(shown("GameCanvas/other_level_info"));
    ASSERT_NE(setup->FlyCamera, nullptr);
    EXPECT_TRUE(setup->FlyCamera->activeInHierarchy());
    EXPECT_TRUE(shown("GameCanvas/TargetTask"));
}

TEST_F(LevelSetupTest, SkipDuringTheTravelEndsTheFlyoverAtOnce) {
    startMission(false);
    run(3.0);
    auto* fly = flyover();
    ASSERT_NE(fly, nullptr);
    // Strictly between 0 and 1, so the skip falls in the travel itself and not at its start or
    // end.
    EXPECT_GT(fly->percentage, 0.0f);
    EXPECT_LT(fly->percentage, 1.0f);
    setup->skipFlyCamera();
    EXPECT_TRUE(PlayerPref::isSkipCamera);
    EXPECT_TRUE(fly->ended());
    // The fly-over counts as ended as soon as the skip returns; the removal of its rig is checked
    // a frame later.
    frames(1);
    EXPECT_FALSE(setup->FlyCamera);
    EXPECT_TRUE(shown("Canves fps"));
}

TEST_F(LevelSetupTest, AKillTargetOfOneReleasesTheFinalZombieAtOnce) {
    // With a target of 1 only one kill remains from the start, so there is nothing to wait for.
    startMission(false, 1);
    ASSERT_NE(setup->End_Zombie, nullptr);
    frames(1);
    EXPECT_TRUE(setup->End_Zombie->activeInHierarchy());
    EXPECT_TRUE(setup->is_last_zombie_instantiate);
}

TEST_F(LevelSetupTest, TheFinalZombieWaitsUntilOneKillRemains) {
    startMission(false, 3);
    frames(1);
    EXPECT_FALSE(setup->End_Zombie->activeInHierarchy());
    // Two of three kills leave one, which is the moment the final zombie is released.
    PlayerPref::KillEnemy = 2;
    frames(1);
    EXPECT_TRUE(setup->End_Zombie->activeInHierarchy());
}

TEST_F(LevelSetupTest, ATypewriterToldToSkipWritesNothing) {
    startMission(true);
    auto* first = at("GameCanvas/other_level_info/Sheet/Name")->getComponent<Typewriter>();
    first->doSkip = true;
    first->beginTyping();
    // The first test sees this same line typed in full within one second, so an empty text here
    // means nothing was written, not that it is still to come.
    run(1.0);
    EXPECT_EQ(textOf("GameCanvas/other_level_info/Sheet/Name"), "");
}

}  // namespace
}  // namespace velkrin
