/*
 * Plays the daily reward from the first claim to the next day against a local time server whose
 * answer the test sets. The constructor starts the server and points the web service at it before
 * a menu is loaded, because opening the menu starts a time check. After a load or a claim, settle
 * steps frames until that check has ended; only then do the panel and the saved values reflect the
 * server's answer.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/os/Network.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/web/TimeServer.h"
#include "platform/web/WebService.h"
#include "rewards/DailyReward.h"
#include "rewards/mTimeManager.h"
#include "state/PrefKeys.h"
#include "support/GameFixture.h"

namespace velkrin {
namespace {

constexpr const char* kPanel = "MenuCanvas/DailyReward/dailybouns";

/// The menu asking a time server the test pins, as a deployment's settings point at one.
class MenuDailyRewardTest : public test::GameFixture {
protected:
    MenuDailyRewardTest() {
        // The mode is static and outlives the fixture, so the destructor sets it back to Auto for
        // later tests.
        Network::setMode(Network::Mode::Online);
        std::string error;
        EXPECT_TRUE(server.start(error)) << error;
        serverSays("2026-12-25/10:00:00");
        engine->service<WebService>()->setTimeServerUrl(server.url());
    }
    ~MenuDailyRewardTest() override { Network::setMode(Network::Mode::Auto); }

    void serverSays(const std::string& reading) { server.setFixed(parseClockReading(reading)); }
    void openMenu() {
        load("menu");
        settle();
    }
    /// Steps frames, giving the server real time to answer, until no time check runs.
    void settle() {
        for (int i = 0; i < 500; ++i) {  // bounded: a request ends by its timeouts first
            DailyReward* reward = at("MenuCanvas/DailyReward")->getComponent<DailyReward>();
            // Either routine may be the one under way, and the shared time manager may not exist
            // yet, hence the null test before it is asked.
            bool busy = reward->isRoutineRunning("CheckTime") ||
                        (mTimeManager::sharedInstance &&
                         mTimeManager::sharedInstance->isRoutineRunning("getTime"));
            if (!busy) return;
            engine->step(1.0 / 60);
            // 500 passes of 2 ms allow at least a second of real time, while the game's clock
            // moves on by 500 / 60, about 8.3 s.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ADD_FAILURE() << "the time check did not finish";
    }
    bool claimable() const {
        return at(std::string(kPanel) + "/Panel/ClaimButton")
            ->getComponent<ui::Button>()
            ->interactable;
    }

    // Port 0 lets the system pick a free port, so the address is known only once the server has
    // started.
    TimeServer server{TimeServerOptions{.port = 0}};
};

TEST_F(MenuDailyRewardTest, TheDailyButtonClaimsCountsTheMenuCashAndTheNextDayOpensItself) {
    openMenu();
    EXPECT_TRUE(shown(kPanel)) << "never claimed: it opens by itself";
    press(std::string(kPanel) + "/Panel/Close");
    frames(1);
    EXPECT_FALSE(shown(kPanel));
    press("MenuCanvas/MainMenu/Extras/DailyReward");
    frames(20);
    ASSERT_TRUE(shown(kPanel));
    ASSERT_TRUE(claimable());

    press(std::string(kPanel) + "/Panel/ClaimButton");
    EXPECT_EQ(engine->prefs().getInt(keys::kTotalDoller), 100);
    run(0.5);  // the menu's balance counts up over a second
    int counting = std::stoi(textOf("MenuCanvas/MainMenu/Cash/Value"));
    // Strictly between the two ends: the label counts up, although the saved total is already 100.
    EXPECT_GT(counting, 0);
    EXPECT_LT(counting, 100);
    // The claim's time and date are checked below, so the time check has to be over first.
    settle();
    run(0.6);
    EXPECT_EQ(textOf("MenuCanvas/MainMenu/Cash/Value"), "100");
    EXPECT_EQ(engine->prefs().getString(keys::kTimer), "10:00:00");
    // The date is kept as one number, year * 10000 + month * 100 + day.
    EXPECT_EQ(engine->prefs().getInt(keys::kDate), 20261225);

    openMenu();  // later that day: waiting, and it stays closed
    EXPECT_FALSE(shown(kPanel));
    EXPECT_FALSE(claimable());

    // Only 22 hours after the claim at 10:00: the new date opens the reward again, not the passing
    // of a full day.
    serverSays("2026-12-26/08:00:00");
    openMenu();
    EXPECT_TRUE(shown(kPanel)) << "claimable again: it opens by itself";
    EXPECT_TRUE(claimable());
}

}  // namespace
}  // namespace velkrin
