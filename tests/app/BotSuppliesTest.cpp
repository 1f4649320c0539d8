#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AutoplayBot.h"
#include "enemies/AI_For_Zombie.h"
#include "enemies/CharacterDamage.h"
#include "mission/MissionFixture.h"
#include "platform/log/Log.h"
#include "player/PlayerWeapons.h"
#include "player/WeaponBehavior.h"
#include "state/PrefKeys.h"
#include "support/LogCapture.h"

namespace velkrin {
namespace {

/// Mission 1's street with the bot at the controls and no enemy about but those a test
/// places: what the bot does with its rounds, its cash and the boxes lying about.
class BotSuppliesTest : public test::MissionTest {
protected:
    void SetUp() override { engine->addService<AutoplayBot>(); }
    void TearDown() override { log::setLevel(log::Level::Info); }

    void start(int cash) {
        prefs().setInt(keys::kTotalDoller, cash);
        PlayerPref::IsComeFromMenu = false;  // no briefing: the bot plays from the first frame
        startMission(1, 100);
        for (auto& o : engine->scenes().active()->objects())
            if (o->getComponent<AI_For_Zombie>() || o->getComponent<CharacterDamage>())
                o->setActive(false);
        run(2.5);  // the inputs count after the level's first two seconds
        inventory = engine->findObjectOfType<PlayerWeapons>();
        ASSERT_NE(inventory, nullptr);
    }
    WeaponBehavior* inHand() const { return inventory->weaponAt(inventory->currentWeapon); }
    void empty(WeaponBehavior* gun) { gun->bulletsLeft = gun->ammo = 0; }
    void emptyEveryGun() {
        for (int i = 0; i < inventory->weaponCount(); ++i)
            if (WeaponBehavior* gun = inventory->weaponAt(i); gun && gun->haveWeapon) empty(gun);
    }
    void removePickups() {
        for (auto& o : engine->scenes().active()->objects())
            if (o->name().find("Pickup") != std::string::npos) o->setActive(false);
    }
    int roundsInHand() const { return inHand()->bulletsLeft + inHand()->ammo; }

    PlayerWeapons* inventory = nullptr;
};

TEST_F(BotSuppliesTest, AnEmptyGunIsPutAwayForTheOtherBeforeAnyBoxIsFetched) {
    start(0);
    int first = inventory->currentWeapon;
    empty(inHand());
    run(3);
    EXPECT_NE(inventory->currentWeapon, first);
    EXPECT_GT(roundsInHand(), 0);
}

/// With every gun empty it buys rounds while the cash lasts, and walks to a box without it.
TEST_F(BotSuppliesTest, WithEveryGunEmptyItBuysRoundsOrFetchesABox) {
    struct Case {
        int cash;
        bool boxes;
        int cashAfter;
    };
    for (const Case c : {Case{250, false, 150}, Case{0, true, 0}}) {
        SCOPED_TRACE(c.cash);
        start(c.cash);
        if (!c.boxes) removePickups();
        emptyEveryGun();
        for (int second = 0; second < 30 && roundsInHand() == 0; ++second) run(1);
        EXPECT_GT(roundsInHand(), 0);
        EXPECT_EQ(prefs().getInt(keys::kTotalDoller), c.cashAfter);
        EXPECT_EQ(engine->time().timeScale, 1.0f) << "the ammunition window is closed again";
    }
}

TEST_F(BotSuppliesTest, ALeftoverWithNothingToDoIsReportedOnTheDebugLine) {
    test::LogCapture logs;
    log::setLevel(log::Level::Debug);
    start(0);
    removePickups();
    emptyEveryGun();
    run(8);
    EXPECT_TRUE(logs.contains("bot: nothing to do: out of rounds")) << "every gun empty";
}

/// A zombie that stands at the far end of the street and soaks up every shot is gone after,
/// not shot at from the start for ever.
TEST_F(BotSuppliesTest, AFarEnemyThatNeverComesIsWalkedTo) {
    start(0);
    Object* zombie = engine->instantiate("Zombie_Shambler", {0, 0, 12}, Quat(1, 0, 0, 0));
    auto* ai = zombie->getComponent<AI_For_Zombie>();
    ai->Zombie_power = 1e9f;
    ai->setEnabled(false);  // it stands and never comes
    Object* player = engine->find("FPS Player");
    float from = glm::distance(player->transform().position(), zombie->transform().position());
    ASSERT_GT(from, 35);
    run(35);
    EXPECT_LT(glm::distance(player->transform().position(), zombie->transform().position()),
              from - 10);
}

}  // namespace
}  // namespace velkrin
