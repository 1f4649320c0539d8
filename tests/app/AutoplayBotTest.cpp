#include <gtest/gtest.h>

#include "app/AutoplayBot.h"
#include "mission/LevelZombieInfo.h"
#include "state/PlayerPref.h"
#include "support/GameFixture.h"

namespace velkrin {
namespace {

class AutoplayBotTest : public test::GameFixture {};

TEST_F(AutoplayBotTest, TheBotWaitsOutTheBriefingThenTapsSkipAndTakesAim) {
    engine->addService<AutoplayBot>();
    PlayerPref::MissionNo = PlayerPref::LevelNo = 1;
    PlayerPref::IsComeFromMenu = true;
    load("mission");
    auto* setup = engine->find("GP_Manager")->getComponent<LevelZombieInfo>();
    run(3);
    EXPECT_TRUE(shown("GameCanvas/other_level_info"));  // it does not skip the typing
    run(8);  // typed by now, and the skip button tapped well before the travel's end
    EXPECT_TRUE(PlayerPref::isSkipCamera);
    EXPECT_FALSE(setup->FlyCamera);
    Object* rig = engine->find("FPS Player")->find("Camera Rig");
    float heading = rig->transform().localEulerAngles().y;
    run(2);
    EXPECT_NE(rig->transform().localEulerAngles().y, heading);  // turning to a target
}

}  // namespace
}  // namespace velkrin
