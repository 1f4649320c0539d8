/*
 * Plays the daily reward through its panel: a test pins what the time server says, stores an
 * earlier claim if it needs one, opens the panel and then compares caption, ring, cash and saved
 * values. Stored state and the server's answer have to be in place before the panel opens, because
 * opening it runs the time check. Later tests replace the pinned server with broken answers, a
 * script, no network or the game's own server.
 */
#include <gtest/gtest.h>

#include "CannedHttpServer.h"
#include "DailyRewardFixture.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "platform/web/WebService.h"
#include "state/PlayerPref.h"
#include "state/PrefKeys.h"
#include "support/SavedGameFile.h"

namespace velkrin::test {
namespace {

class DailyRewardTest : public DailyRewardFixture {};

TEST_F(DailyRewardTest, FirstRunOpensThePanelReadyToClaim) {
    openPanel();
    EXPECT_TRUE(panelShown());
    EXPECT_TRUE(claimable());
    EXPECT_EQ(caption(), "CLAIM REWARD");
    EXPECT_TRUE(logs.contains("==> Enableing button"));
    EXPECT_TRUE(logs.contains("TimeManager script is Ready."));
    EXPECT_EQ(reward->rewardLabel->text, "DAY 1   $100");
}

TEST_F(DailyRewardTest, AClaimCreditsCashAndStoresTheServersTime) {
    openPanel();
    claim();
    EXPECT_EQ(storedTime(), "10:00:00");
    // Dates are kept as one number, year, month and day in turn, so 2026-12-25 is 20261225.
    EXPECT_EQ(storedDate(), 20261225);
    EXPECT_EQ(cash(), 100);
    EXPECT_EQ(PlayerPref::TotalDoller, 100);
    EXPECT_FALSE(claimable());
    EXPECT_EQ(caption(), "NOT READY");
    // Nothing of the new wait has passed yet, so the ring is full.
    EXPECT_FLOAT_EQ(fill(), 1.0f);
    // It looks taken: a grey button, the claim said, and the wait counted down.
    run(2);
    EXPECT_EQ(reward->rewardLabel->text, "CLAIMED  +$100");
    auto* button = reward->timerButton->object().getComponent<ui::Image>();
    EXPECT_EQ(button->color, ui::palette::kPanelRaised);
    // A search that may match only at position 0 is a prefix test; the time after it keeps running
    // and is not compared.
    EXPECT_EQ(reward->countdownLabel->text.rfind("NEXT REWARD IN ", 0), 0u);
    leaveAndReturn();
    EXPECT_EQ(reward->rewardLabel->text, "CLAIMED TODAY");
    EXPECT_EQ(caption(), "NOT READY");
    // The log is not cleared in this test, so these lines may come from the opening, the claim or
    // the return.
    for (const char* line : {"==> Claim Button Clicked", "YOU EARN 100 REWARDS",
                             "==> Checking for new time", "connecting to php",
                             "got the php information", "The date is : 2026-12-25",
                             "The time is : 10:00:00", "Day had passed - configuring now",
                             "==> Time check complete!"})
        EXPECT_TRUE(logs.contains(line)) << line;
}

// A claim at 10:00:00 (or 23:30:00) with a 12-hour period, checked at a later menu start.
struct CheckCase {
    const char* claimedAt;
    const char* serverNow;
    bool claimable;
    // Tells which branch of the date comparison ran, which the button alone would not show.
    const char* logLine;
};

// The pay and the day it was for land together: on a disk that fails the second row neither
// is saved, so a restart never pays the same day twice.
TEST_F(DailyRewardTest, AClaimOnAFailingDiskSavesItsPayWithItsDayOrNeither) {
    SavedGameFile file(*engine);
    openPanel();
    // Set after the panel has opened, so that the failure falls on the rows the claim writes.
    engine->prefs().failRowsAfter(1);
    claim();
    // The pay counts in memory even though the disk took neither row.
    EXPECT_EQ(cash(), 100);
    EXPECT_FALSE(file.onDisk()->hasKey(keys::kTotalDoller));
    EXPECT_FALSE(file.onDisk()->hasKey(keys::kDailyRewardDay));
    engine->prefs().failRowsAfter(-1);
    // With the disk working again, the pending rows are written without a second claim.
    ASSERT_TRUE(engine->prefs().saveUnsaved());
    EXPECT_EQ(file.onDisk()->getInt(keys::kTotalDoller), 100);
    EXPECT_EQ(file.onDisk()->getInt(keys::kDailyRewardDay), 1);
}

TEST_F(DailyRewardTest, TheServersClockDecidesWhenTheRewardIsBack) {
    // Twelve hours after 10:00:00 is 22:00:00, so 21:59:59 is one second short and 22:00:00 is the
    // first ready moment. A later date is enough by itself: from 23:30:00 to 00:10:00 only 40
    // minutes pass, yet the reward is back.
    const CheckCase cases[] = {
        {"10:00:00", "2026-12-25/21:59:59", false, "Same Day - configuring now"},
        {"10:00:00", "2026-12-25/22:00:00", true, "Same Day - configuring now"},
        {"10:00:00", "2026-12-25/23:59:59", true, "Same Day - configuring now"},
        {"10:00:00", "2026-12-26/08:00:00", true, "Day has passed"},
        {"23:30:00", "2026-12-26/00:10:00", true, "Day has passed"},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(std::string(c.claimedAt) + " -> " + c.serverNow);
        storeClaim(c.claimedAt, 20261225);
        serverSays(c.serverNow);
        // Otherwise a line logged by an earlier case could satisfy this one.
        logs.lines.clear();
        openPanel(12);
        EXPECT_EQ(claimable(), c.claimable);
        EXPECT_EQ(caption(), c.claimable ? "CLAIM REWARD" : "NOT READY");
        EXPECT_EQ(panelShown(), c.claimable);
        EXPECT_TRUE(logs.contains(c.logLine));
        EXPECT_EQ(storedTime(), c.claimedAt);  // a check never rewrites the claim
    }
}

TEST_F(DailyRewardTest, AServerDateBeforeTheClaimChangesNothing) {
    storeClaim("10:00:00", 20261225);
    serverSays("2026-12-24/23:00:00");
    openPanel();
    EXPECT_TRUE(logs.contains("error with date"));
    EXPECT_FALSE(claimable());
    // The check reaches no verdict, so the caption stays at its waiting text and the button stays
    // closed.
    EXPECT_EQ(caption(), "Checking the time");
    EXPECT_EQ(storedTime(), "10:00:00");
    EXPECT_EQ(storedDate(), 20261225);
}

/// How far the ring may move on while a real answer travels on a loaded machine (3 s of a
/// ten-minute wait).
constexpr float kFillWhileAsking = 5e-3f;

TEST_F(DailyRewardTest, AFastDeviceClockOnlyEndsTheLocalCountdownEarly) {
    storeClaim("10:00:00", 20261225);
    serverSays("2026-12-25/10:05:00");
    // Five of the ten minutes have passed on the server, so half the ring remains.
    openPanel(0, 10);
    EXPECT_NEAR(fill(), 0.5f, kFillWhileAsking);
    EXPECT_EQ(reward->countdownLabel->text, "NEXT REWARD IN 00:05:00");
    // Frames pass a hundred times faster than the server's clock.
    engine->time().timeScale = 100;
    // Each step counts as 100/60 s, about 1.67 s, so the 300 s left run out after some 180 steps.
    // The limit of 300 ends the loop if the message never comes.
    for (int i = 0; i < 300 && !logs.contains("speed hack"); ++i) engine->step(1.0 / 60);
    engine->time().timeScale = 1;
    EXPECT_TRUE(logs.contains("==> Validating time to make sure no speed hack!"));
    settle();
    // The server still says 10:05:00, so its answer overrules the countdown that ran out.
    EXPECT_FALSE(claimable());
    EXPECT_EQ(caption(), "NOT READY");
    EXPECT_NEAR(fill(), 0.5f, kFillWhileAsking);  // restarted from the server's remaining time
}

TEST_F(DailyRewardTest, ReturningToTheMenuResumesFromTheServersRemainingTime) {
    storeClaim("10:00:00", 20261225);
    serverSays("2026-12-25/10:15:00");
    openPanel(1);
    // 15 of 60 minutes are gone, which leaves 0.75; at 10:45:00 below, 15 minutes are left, which
    // is 0.25.
    EXPECT_NEAR(fill(), 0.75f, kFillWhileAsking);
    run(2.0);
    EXPECT_LT(fill(), 0.75f);
    serverSays("2026-12-25/10:45:00");
    leaveAndReturn();
    EXPECT_NEAR(fill(), 0.25f, kFillWhileAsking);
    EXPECT_EQ(caption(), "NOT READY");
    // Looks in both the active and the persistent scene, since the kept manager outlives a scene
    // change. Objects already marked destroyed may still be listed and do not count.
    int managers = 0;
    for (Scene* s : {engine->scenes().active(), &engine->scenes().persistent()})
        for (auto& o : s->objects())
            managers += o->name() == "mTimeManager" && !o->destroyed() ? 1 : 0;
    EXPECT_EQ(managers, 1);  // the kept one; the menu's new copy removed itself
}

TEST_F(DailyRewardTest, ConsecutiveDaysPayMoreAndAMissedDayStartsOver) {
    openPanel(1);
    claim();  // day 1 at 2026-12-25
    serverSays("2026-12-26/09:00:00");
    leaveAndReturn();
    EXPECT_EQ(reward->rewardLabel->text, "DAY 2   $200");
    claim();
    // Day 1 paid 100 and day 2 paid 200.
    EXPECT_EQ(cash(), 300);
    serverSays("2026-12-28/09:00:00");  // the 27th was missed
    leaveAndReturn();
    EXPECT_EQ(reward->rewardLabel->text, "DAY 1   $100");
    claim();
    // Starting over pays 100 again on top of the 300; cash already earned is kept.
    EXPECT_EQ(cash(), 400);
    EXPECT_EQ(engine->prefs().getInt(keys::kDailyRewardDay), 1);
}

TEST_F(DailyRewardTest, OfflineTheRewardWaitsForTheTimeServer) {
    // The claim is from the day before the fixture's usual server date, so it is the missing
    // network that holds the reward back.
    storeClaim("10:00:00", 20261224);
    Network::setMode(Network::Mode::Offline);
    openPanel();
    EXPECT_FALSE(claimable());
    EXPECT_EQ(caption(), "Checking the time");
    EXPECT_EQ(statusText(), "You are offline. The daily reward needs the time server.");
    EXPECT_TRUE(logs.contains("Error: the network is not reachable"));
    EXPECT_EQ(storedTime(), "10:00:00");
    EXPECT_EQ(storedDate(), 20261224);
}

// Answers that must change nothing stored, from a claim made and still being fetched.
struct BadAnswer {
    const char* name;
    CannedHttpServer::Answer answer;
};

TEST_F(DailyRewardTest, ABadAnswerChangesNothingStored) {
    // The values after a body are silent and declareLength, in that order. The large bodies are 10
    // << 20 = 10485760 bytes, once with their length announced and once ended only by the closing
    // connection.
    const BadAnswer cases[] = {
        {"garbage", {"<html>Service Unavailable</html>"}},
        {"no time field", {"2026-12-25"}},
        {"empty", {""}},
        {"half a date", {"2026-12/10:00:00"}},
        {"no such day", {"2026-02-30/10:00:00"}},
        {"no such time", {"2026-12-25/24:00:00"}},
        {"10 MB, declared", {std::string(10 << 20, '7')}},
        {"10 MB, streamed", {std::string(10 << 20, '7'), false, false}},
        {"never answers", {"", true}},
    };
    for (const BadAnswer& c : cases) {
        SCOPED_TRACE(c.name);
        // Lives for one pass of the loop, so each case has a server and port of its own.
        CannedHttpServer bad(c.answer);
        engine->service<WebService>()->setTimeServerUrl(bad.url());
        // A marker that is no clock time, beside a date that differs from those in the answers, so
        // that a stored answer would show.
        engine->prefs().setString(keys::kTimer, "Standby");
        engine->prefs().setInt(keys::kDate, 20261224);
        openPanel();
        EXPECT_EQ(storedTime(), "Standby");
        EXPECT_EQ(storedDate(), 20261224);
        EXPECT_FALSE(claimable());
        EXPECT_EQ(caption(), "Checking the time");
        EXPECT_FALSE(statusText().empty());
        // The log gathers over all cases, so a check completed in an earlier one would show here
        // too.
        EXPECT_FALSE(logs.contains("==> Time check complete!"));
        // The kept manager goes, so that the next one asks the next server of the table.
        engine->destroyImmediate(&mTimeManager::sharedInstance->object());
    }
}

TEST_F(DailyRewardTest, ScriptedAnswersNeedNoServer) {
    // Nothing listens there.
    engine->service<WebService>()->setTimeServerUrl("http://127.0.0.1:1");
    // The script answers in place of the network. Its reading ends in a line break, which must not
    // reach the stored time.
    engine->service<WebService>()->setScript(
        [](const std::string&) { return WebAnswer{"", "2026-12-25/08:00:00\n", 200}; });
    openPanel();
    claim();
    EXPECT_EQ(storedTime(), "08:00:00");
}

TEST_F(DailyRewardTest, WithoutAConfiguredServerTheGameAsksItsOwn) {
    engine->service<WebService>()->setTimeServerUrl("");
    openPanel();
    claim();
    // An empty address makes the manager use another loopback server than the fixture's.
    EXPECT_NE(mTimeManager::sharedInstance->_url, server.url());
    EXPECT_EQ(mTimeManager::sharedInstance->_url.rfind("http://127.0.0.1:", 0), 0u);
    // This reading is not pinned, so only its form is checked: HH:MM:SS has eight characters, and
    // the date must lie in 2024 or later.
    EXPECT_EQ(storedTime().size(), 8u) << storedTime();
    EXPECT_GT(storedDate(), 20240000);
}

}  // namespace
}  // namespace velkrin::test
