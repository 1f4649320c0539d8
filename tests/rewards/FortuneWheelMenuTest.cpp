#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Text.h"
#include "rewards/FortuneWheelManager.h"
#include "rewards/LocalTicks.h"
#include "state/PrefKeys.h"
#include "support/GameFixture.h"

namespace velkrin {
namespace {

constexpr const char* kWheel = "MenuCanvas/FortuneWheel";
constexpr const char* kControls = "MenuCanvas/FortuneWheel/Box/Content/Controls/";

/// The menu's own wheel, opened from its button, on a clock the test holds still.
class FortuneWheelMenuTest : public test::GameFixture {
protected:
    void SetUp() override {
        engine->prefs().setInt(keys::kTotalDoller, 1000);
        load("menu");
        wheel = at(kWheel)->getComponent<FortuneWheelManager>();
        wheel->now = [this] { return clock; };
    }
    void openWheel() {
        press("MenuCanvas/MainMenu/Extras/Wheel");
        frames(30);
    }
    void closeWheel() {
        press(std::string(kWheel) + "/Box/Close");
        frames(30);
    }
    void paidSpin() { press(std::string(kControls) + "PaidTurn"); }
    struct Stock {
        int cash, medals, grenades, armor;
    };
    Stock stored() const {
        const PreferenceStore& p = engine->prefs();
        return {p.getInt(keys::kTotalDoller), p.getInt(keys::kTotalMedal),
                p.getInt(keys::kTotalGarnade), p.getInt(keys::kTotalArmor)};
    }
    /// The store as it stands less one paid spin's cost.
    Stock lessASpin() const {
        Stock s = stored();
        s.cash -= wheel->TurnCost;
        return s;
    }
    /// What the winning sector added to the store, checked to be one kind only.
    int gainSince(const Stock& before) const {
        Stock now = stored();
        int gains[] = {now.cash - before.cash, now.medals - before.medals,
                       now.grenades - before.grenades, now.armor - before.armor};
        int kinds = 0, total = 0;
        for (int g : gains) {
            kinds += g != 0;
            total += g;
        }
        EXPECT_EQ(kinds, 1);
        return total;
    }

    long long clock = 639'337'968'000'000'000LL;
    FortuneWheelManager* wheel = nullptr;
};

TEST_F(FortuneWheelMenuTest, ASeededPaidSpinStoresItsCostAndTheSectorsRewardAndRepeats) {
    openWheel();
    EXPECT_EQ(textOf(std::string(kControls) + "Coins/Value"), "1000");
    engine->random().seed(7);
    Stock afterCost = lessASpin();
    paidSpin();
    int first = wheel->_finalSector;
    int won = wheel->Sectors[size_t(first)].RewardValue;
    EXPECT_EQ(gainSince(afterCost), won);  // the cost and the prize are saved at the draw
    run(1);
    EXPECT_EQ(textOf(std::string(kControls) + "Coins/Value"), "700");  // the prize shows later
    run(3.2);
    EXPECT_EQ(gainSince(afterCost), won) << "paid once";
    EXPECT_EQ(textOf("MenuCanvas/MainMenu/Cash/Value"), std::to_string(stored().cash));

    engine->random().seed(7);
    paidSpin();
    EXPECT_EQ(wheel->_finalSector, first);
}

TEST_F(FortuneWheelMenuTest, AReopenedWheelGivesNothingForFreeAndAClosedSpinStillPays) {
    openWheel();
    EXPECT_FALSE(wheel->_isFreeTurnAvailable);  // the first free spin waits its period
    Stock afterCost = lessASpin();
    paidSpin();
    int won = wheel->Sectors[size_t(wheel->_finalSector)].RewardValue;
    run(1);
    closeWheel();  // mid-spin
    EXPECT_EQ(gainSince(afterCost), won);

    openWheel();
    afterCost = lessASpin();
    paidSpin();
    won = wheel->Sectors[size_t(wheel->_finalSector)].RewardValue;
    load("menu");  // the menu goes with the wheel still turning
    EXPECT_EQ(gainSince(afterCost), won);
    wheel = at(kWheel)->getComponent<FortuneWheelManager>();
    wheel->now = [this] { return clock; };

    Stock before = stored();
    openWheel();
    EXPECT_EQ(wheel->_currentCoinsAmount, before.cash);
    EXPECT_EQ(textOf(std::string(kControls) + "Coins/Value"), std::to_string(before.cash));
    EXPECT_FALSE(wheel->_isFreeTurnAvailable);
    EXPECT_FALSE(at(std::string(kControls) + "FreeTurn")->activeSelf());
    wheel->TurnWheelForFree();
    EXPECT_FALSE(wheel->_isStarted);

    clock += 4LL * 3600 * kTicksPerSecond;  // the period runs out: one free spin
    frames(2);
    press(std::string(kControls) + "FreeTurn");
    run(4.2);
    EXPECT_EQ(gainSince(before), wheel->Sectors[size_t(wheel->_finalSector)].RewardValue);
    EXPECT_FALSE(wheel->_isFreeTurnAvailable);
}

}  // namespace
}  // namespace velkrin
