#include <gtest/gtest.h>

#include <algorithm>

#include "app/AutoplayBot.h"
#include "mission/EndCutSceneCamera.h"
#include "mission/GP_manager.h"
#include "mission/LevelZombieInfo.h"
#include "platform/prefs/PreferenceStore.h"
#include "state/PlayerPref.h"
#include "state/PrefKeys.h"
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

/// Mission 1 played by the bot to its last kill: the end cut-scene puts the HUD away, the
/// survivors come out while the view pulls back, and the result panel pays the reward once.
TEST_F(AutoplayBotTest, TheBotsLastKillPlaysTheVictoryThenPaysOnce) {
    engine->addService<AutoplayBot>();
    PlayerPref::MissionNo = PlayerPref::LevelNo = 1;
    PlayerPref::IsComeFromMenu = true;
    PlayerPref::TotalEnemy = 8;  // mission 1's target, as the loading step copies it
    load("mission");
    for (int second = 0; second < 360 && !shown("AfterLevel/EndCutScene"); ++second) run(1);
    ASSERT_TRUE(shown("AfterLevel/EndCutScene")) << "kills " << PlayerPref::KillEnemy;
    for (const char* hud : {"GameCanvas/Menu", "Canves fps"}) EXPECT_FALSE(shown(hud)) << hud;
    run(0.2);
    Object* ending = engine->find("Ending");
    ASSERT_NE(ending, nullptr);
    int survivors = 0;
    for (int i = 0; i < ending->childCount(); ++i) survivors += ending->child(i)->name() == "Survivor";
    EXPECT_EQ(survivors, 3);

    auto* view = engine->findObjectOfType<EndCutSceneCamera>();
    auto distance = [&] { return glm::distance(view->transform().position(), view->pivot()); };
    float near = distance(), farthest = near;
    // The view circles as it pulls away, so a house may stop it for a while: it must get
    // well away at some point of the circle. The end cut-scene lasts 5 s.
    for (double t = 0; t < 5; t += 0.25) {
        run(0.25);
        farthest = std::max(farthest, distance());
    }
    ASSERT_TRUE(shown("GameCanvas/Gamecompleted"));
    EXPECT_GT(farthest, near + 3) << "the view pulls away over the street";

    int kills = PlayerPref::KillEnemy;
    PreferenceStore& prefs = engine->prefs();
    EXPECT_EQ(prefs.getInt(keys::kTotalDoller), 2 * kills + 12);
    auto* gp = engine->find("GP_Manager")->getComponent<GP_manager>();
    gp->GameCompleted();
    gp->ratesusandlevelcompletesave();
    run(2);
    EXPECT_EQ(prefs.getInt(keys::kTotalDoller), 2 * kills + 12) << "paid once";
}

}  // namespace
}  // namespace velkrin
