/*
 * Tests the prize wheel: how a draw picks a sector, how a spin turns and pays, when the free turn
 * comes round and what reaches the disk. The first tests feed tables of numbers to static
 * functions; the later ones call open(), which builds a one-panel scene, and then press its
 * buttons by path. Two times run side by side: run() and frames() play the game time that turns
 * the wheel, while clock is the device time that the free turn is counted on, moved just by
 * seconds() and jump(). Stored cash is set before open(), so that the wheel starts with it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/ui/UiFactory.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rewards/FortuneWheelManager.h"
#include "rewards/LocalTicks.h"
#include "state/PrefKeys.h"
#include "support/GameFixture.h"
#include "support/SavedGameFile.h"

namespace velkrin {
namespace {

using content::Place;

constexpr long long kChristmasNoon = 639337968000000000LL;  // 2026-12-25 12:00 in ticks

/// The wheel in a small scene of its own, on a clock the test moves: eight sectors of
/// weight 100 by default, each paying no cash unless a test says so.
class FortuneWheelTest : public test::GameFixture {
protected:
    // Builds and loads the scene. The weights are captured by value because the builder is kept by
    // the scene list, and wheel is set while load() runs, so it is null until then.
    void open(std::vector<int> weights = std::vector<int>(8, 100)) {
        engine->scenes().add("wheel", [this, weights](SceneBuild& b) {
            content::UiFactory ui(b.engine());
            Object* panel = ui.node("Wheel", ui.canvas("Canvas"), Place::fill());
            wheel = panel->addComponent<FortuneWheelManager>();
            wheel->now = [this] { return clock; };
            wheel->Circle = ui.node("Circle", panel, Place::centre({400, 400}));
            // The button handlers capture this local pointer, so they stay bound to this component
            // and do not go through the fixture's field.
            auto* w = wheel;
            wheel->FreeTurnButton = ui.button("Free", panel, Place::centre({200, 60}), "FREE",
                                              [w] { w->TurnWheelForFree(); }, {});
            wheel->PaidTurnButton = ui.button("Paid", panel, Place::centre({200, 60}), "SPIN",
                                              [w] { w->TurnWheelForCoins(); }, {});
            wheel->CurrentCoinsText = ui.text("Coins", panel, Place::centre({200, 40}), "");
            wheel->DeltaCoinsText = ui.text("Delta", panel, Place::centre({200, 40}), "");
            wheel->WinText = ui.text("Won", panel, Place::centre({200, 40}), "");
            wheel->NextFreeTurnTimerText = ui.text("Timer", panel, Place::centre({200, 40}), "");
            for (int weight : weights) wheel->Sectors.push_back({nullptr, 0, weight, Balance::Cash});
        });
        load("wheel");
    }
    // The clock jumps the whole way first and the frames follow, so every frame played here
    // already sees the later time.
    void seconds(double s) {
        clock += static_cast<long long>(s * kTicksPerSecond);
        run(s);
    }
    /// Sets the device clock forward and shows one frame.
    void jump(double s) {
        clock += static_cast<long long>(s * kTicksPerSecond);
        frames(1);
    }
    // The extra 0.1 s lets the last frame pass the 4 s mark. The device clock stands still
    // meanwhile, so a spin brings the free turn no nearer.
    void spinToTheEnd() { run(4 + 0.1); }  // a spin turns for 4 s
    std::string timerText() const { return wheel->NextFreeTurnTimerText->text; }
    int storedCash() const { return engine->prefs().getInt(keys::kTotalDoller); }
    float restAngle() const {
        // fmod keeps the sign of the angle, so a negative rest is brought into 0 to 360: -90 reads
        // as 270.
        float z = std::fmod(wheel->Circle->transform().localEulerAngles().z, 360.0f);
        return z < 0 ? z + 360 : z;
    }

    // The wheel reads this through its now callback, so a change here is seen at its next reading.
    long long clock = kChristmasNoon;
    FortuneWheelManager* wheel = nullptr;
};

TEST(FortuneWheelSectorTest, AnglesAreWholeNumberShares) {
    struct Case {
        int count;
        std::vector<int> angles;
    };
    // The share of one sector is cut to a whole number before it is multiplied. With seven sectors
    // 360 / 7 gives 51, so sector 2 ends at 3 * 51 = 153, not at 1080 / 7 = 154, and the last one
    // ends at 357, short of a full turn.
    const Case cases[] = {{8, {45, 90, 135, 180, 225, 270, 315, 360}},
                          {7, {51, 102, 153, 204, 255, 306, 357}}};
    for (const Case& c : cases)
        for (int i = 0; i < c.count; ++i)
            EXPECT_EQ(FortuneWheelManager::sectorAngle(i, c.count), c.angles[size_t(i)])
                << c.count << " sectors, sector " << i;
}

TEST(FortuneWheelSectorTest, ADrawLandsOnTheFirstSectorWhoseRunningWeightReachesIt) {
    auto sectors = [](std::vector<int> weights) {
        std::vector<FortuneWheelSector> out;
        for (int w : weights) out.push_back({nullptr, 100, w});
        return out;
    };
    struct Case {
        std::vector<int> weights;
        int draw;
        int sector;
    };
    // Draws count from 1. With weights 10, 0, 30 the running sums are 10, 10, 40: a draw of 10 is
    // reached by sector 0, and 11 is first reached by sector 2, since the empty sector 1 adds
    // nothing to the sum.
    const Case cases[] = {
        {std::vector<int>(8, 100), 1, 0},
        {std::vector<int>(8, 100), 100, 0},
        {std::vector<int>(8, 100), 101, 1},
        {std::vector<int>(8, 100), 700, 6},
        {std::vector<int>(8, 100), 701, 7},
        {std::vector<int>(8, 100), 799, 7},  // the top draw
        {{10, 0, 30}, 10, 0},
        {{10, 0, 30}, 11, 2},  // a weight of 0 never wins
        {{0, 0, 0}, 1, 0},     // nothing to draw: the first sector
    };
    for (const Case& c : cases)
        EXPECT_EQ(FortuneWheelManager::sectorForDraw(sectors(c.weights), c.draw), c.sector)
            << "draw " << c.draw;
}

// Checks the spread of real draws with a chi-square sum. The draw runs from 1 to 799, one short of
// the total weight of 800, so the last sector has 99 winning numbers and the others 100. The fixed
// seed makes the result the same on each run.
TEST_F(FortuneWheelTest, SeededDrawsFollowTheWeightsWithTheTotalNeverDrawn) {
    open();
    engine->random().seed(2026);
    // Eight sectors of 100: the first seven win 100 in 799 draws, the last 99.
    constexpr int kDraws = 79'900;
    std::vector<int> wins(8, 0);
    for (int i = 0; i < kDraws; ++i) ++wins[size_t(wheel->drawSector())];
    double chiSquare = 0;
    for (size_t s = 0; s < wins.size(); ++s) {
        // With 79,900 draws this is a round 10,000 for each of the first seven sectors and 9,900
        // for the last.
        double expected = kDraws * (s < 7 ? 100.0 : 99.0) / 799.0;
        chiSquare += (wins[s] - expected) * (wins[s] - expected) / expected;
    }
    EXPECT_LT(chiSquare, 24.32) << "7 degrees of freedom, 0.1% level";
}

TEST_F(FortuneWheelTest, ASpinEasesFiveTurnsOntoTheDrawnSectorAndPaysItOnce) {
    engine->prefs().setInt(keys::kTotalDoller, 1000);
    open({0, 0, 0, 100, 0, 0, 0, 0});  // only sector 3 can win
    // The prize is swapped in after loading with the weight kept at 100, so the draw still has to
    // land here.
    wheel->Sectors[3] = {nullptr, 5, 100, Balance::Medals};
    auto medals = [this] { return engine->prefs().getInt(keys::kTotalMedal); };
    press("Canvas/Wheel/Paid");
    EXPECT_EQ(medals(), 5);  // saved the moment it is drawn
    // Five full turns and the end of sector 3: 5 * 360 + 4 * 45 = 1980.
    EXPECT_FLOAT_EQ(wheel->_finalAngle, 1980);
    run(2.0);  // half way in time is half way in angle with this ease
    // The ease gives 0.5 at half time, so the angle is 0 + 1980 * 0.5 = 990. The wheel itself is
    // checked more loosely below, as 990 - 2 * 360 = 270, because it stands where the last whole
    // frame left it.
    EXPECT_NEAR(wheel->_startAngle + (wheel->_finalAngle - wheel->_startAngle) *
                                         FortuneWheelManager::easeSpin(2.0f / 4),
                990, 1e-3);
    EXPECT_NEAR(restAngle(), 270, 6);  // 990 degrees, give or take the last frame
    spinToTheEnd();
    EXPECT_EQ(medals(), 5);
    EXPECT_FALSE(wheel->_isStarted);
    EXPECT_NEAR(restAngle(), 180, 0.5);
    // The full turns are dropped at the end, 1980 - 1800 = 180, so the next spin starts from the
    // resting angle and not from an ever larger one.
    EXPECT_FLOAT_EQ(wheel->_startAngle, 180);
    run(5);
    EXPECT_EQ(medals(), 5);
}

TEST_F(FortuneWheelTest, ACashPrizeIsSaidOnceBesideTheBalanceAndOtherPrizesAreAnnounced) {
    // Enough for both paid spins of this test at 300 each, with the balance never a limit.
    engine->prefs().setInt(keys::kTotalDoller, 10000);
    open({0, 0, 0, 100, 0, 0, 0, 0});  // only sector 3 can win
    wheel->Sectors[3] = {nullptr, 500, 100, Balance::Cash};
    press("Canvas/Wheel/Paid");
    spinToTheEnd();
    EXPECT_EQ(wheel->DeltaCoinsText->text, "+500");
    EXPECT_TRUE(wheel->DeltaCoinsText->object().activeSelf());
    EXPECT_FALSE(wheel->WinText->object().activeSelf());
    run(5);
    wheel->Sectors[3] = {nullptr, 3, 100, Balance::Medals};
    press("Canvas/Wheel/Paid");
    spinToTheEnd();
    EXPECT_TRUE(wheel->WinText->object().activeSelf());
    EXPECT_EQ(wheel->WinText->text, "+3 MEDALS");
}

// Follows one period of 10 s from the first visit to the free spin and into the next. A wheel with
// no stored time saves the present one, so a new player waits a full period first.
TEST_F(FortuneWheelTest, TheFirstVisitStartsAPeriodAndAFreeSpinRestartsIt) {
    open();
    EXPECT_EQ(engine->prefs().getString(FortuneWheelManager::LAST_FREE_TURN_TIME_NAME),
              std::to_string(kChristmasNoon));
    frames(1);
    EXPECT_EQ(timerText(), "00:00:10");
    // 5.5 s remain, and the timer drops the fraction instead of rounding it up.
    seconds(4.5);
    EXPECT_EQ(timerText(), "00:00:05");
    EXPECT_FALSE(at("Canvas/Wheel/Free")->activeSelf());
    seconds(5.5);
    EXPECT_EQ(timerText(), "Ready!");
    EXPECT_TRUE(at("Canvas/Wheel/Free")->activeSelf());
    EXPECT_FALSE(at("Canvas/Wheel/Paid")->activeSelf());

    press("Canvas/Wheel/Free");
    EXPECT_TRUE(wheel->_isStarted);
    // The new period counts from the press, not from the moment the turn became ready.
    EXPECT_EQ(engine->prefs().getString(FortuneWheelManager::LAST_FREE_TURN_TIME_NAME),
              std::to_string(clock));
    frames(1);
    EXPECT_EQ(timerText(), "00:00:10");
    EXPECT_FALSE(wheel->_isFreeTurnAvailable);
    EXPECT_TRUE(at("Canvas/Wheel/Paid")->activeSelf());
    // The player has no cash and the sectors pay none, so a charge or a refusal for lack of money
    // would show here.
    EXPECT_EQ(storedCash(), 0);  // free

    wheel->ResetTimer();
    EXPECT_FALSE(engine->prefs().hasKey(FortuneWheelManager::LAST_FREE_TURN_TIME_NAME));
}

// A stored time that is not a number is replaced by the present one, as on a first visit. The
// period is then set to 25 hours to leave exactly 24 after the first jump: a timer that split off
// whole days would show 00:00:00 there.
TEST_F(FortuneWheelTest, ALongPeriodWaitsItsWholeDaysAndABadStoredTimeRestartsIt) {
    engine->prefs().setString(FortuneWheelManager::LAST_FREE_TURN_TIME_NAME, "yesterday");
    open();
    EXPECT_EQ(engine->prefs().getString(FortuneWheelManager::LAST_FREE_TURN_TIME_NAME),
              std::to_string(kChristmasNoon));
    wheel->TimerMaxHours = 25;
    wheel->TimerMaxSeconds = 0;
    // Called after the fields change, so that the deadline is worked out from the new period.
    wheel->SetNextFreeTime();
    jump(3600);
    EXPECT_EQ(timerText(), "24:00:00");
    EXPECT_FALSE(wheel->_isFreeTurnAvailable);
    jump(24 * 3600.0);
    EXPECT_EQ(timerText(), "Ready!");
}

// At 300 a spin the cash goes 1000, 700, 400, 100, and the last amount buys no fourth spin. The
// three spins play over 12 s, longer than the free period, but the clock does not move, so the
// paid button stays in place.
TEST_F(FortuneWheelTest, PaidSpinsTakeTheStoredCashAndStopWhenItRunsShort) {
    engine->prefs().setInt(keys::kTotalDoller, 1000);
    open();
    EXPECT_EQ(wheel->CurrentCoinsText->text, "1000");
    for (int spin = 1; spin <= 3; ++spin) {
        // One frame refreshes the buttons, which were disabled while the last spin turned.
        frames(1);
        press("Canvas/Wheel/Paid");
        EXPECT_EQ(storedCash(), 1000 - 300 * spin);
        EXPECT_EQ(wheel->DeltaCoinsText->text, "-300");
        frames(1);
        EXPECT_FALSE(wheel->PaidTurnButton->interactable);  // not while it turns
        spinToTheEnd();
    }
    EXPECT_EQ(wheel->CurrentCoinsText->text, "100");
    frames(1);
    EXPECT_FALSE(wheel->PaidTurnButton->interactable);
    // Direct calls go past the disabled button, so the wheel itself has to refuse the spin.
    wheel->TurnWheelButtonClick();
    wheel->TurnWheelForCoins();
    EXPECT_FALSE(wheel->_isStarted);
    EXPECT_EQ(storedCash(), 100);
}

// The prize is saved with the spin's cost (or its free turn) the moment it is drawn: a game
// killed while the wheel turns has both on disk.
TEST_F(FortuneWheelTest, AGameKilledRightAfterASpinStartsKeepsItsPrize) {
    test::SavedGameFile file(*engine);
    engine->prefs().setInt(keys::kTotalDoller, 1000);
    open({0, 0, 0, 100, 0, 0, 0, 0});
    wheel->Sectors[3] = {nullptr, 5, 100, Balance::Medals};
    frames(1);
    press("Canvas/Wheel/Paid");
    // Read straight after the press with no frame between, so nothing later in the spin can have
    // done the saving.
    EXPECT_EQ(file.onDisk()->getInt(keys::kTotalDoller), 700);
    EXPECT_EQ(file.onDisk()->getInt(keys::kTotalMedal), 5);
    spinToTheEnd();
    // The wheel must be at rest, and the clock has not moved during the paid spin, so the whole 10
    // s are still needed for the free turn.
    seconds(10);
    press("Canvas/Wheel/Free");
    EXPECT_EQ(file.onDisk()->getString(FortuneWheelManager::LAST_FREE_TURN_TIME_NAME),
              std::to_string(clock));
    EXPECT_EQ(file.onDisk()->getInt(keys::kTotalMedal), 10);
}

// A paid spin on a disk that fails the second row: neither its cost nor its prize is saved.
TEST_F(FortuneWheelTest, APaidSpinOnAFailingDiskSavesItsCostWithItsPrizeOrNeither) {
    test::SavedGameFile file(*engine);
    engine->prefs().setInt(keys::kTotalDoller, 1000);
    open({0, 0, 0, 100, 0, 0, 0, 0});
    wheel->Sectors[3] = {nullptr, 5, 100, Balance::Medals};
    frames(1);
    // Set after loading and one frame, because the first visit saves its own time and would use up
    // the one row that is let through. The spin then writes cash and medals, and the failure of
    // the second row must take the first back with it.
    engine->prefs().failRowsAfter(1);
    press("Canvas/Wheel/Paid");
    spinToTheEnd();
    EXPECT_EQ(file.onDisk()->getInt(keys::kTotalDoller), 1000);
    EXPECT_FALSE(file.onDisk()->hasKey(keys::kTotalMedal));
    engine->prefs().failRowsAfter(-1);
    // The values were kept in memory while the disk failed, so a later save still brings both
    // across: 1000 - 300 cash and 5 medals.
    ASSERT_TRUE(engine->prefs().saveUnsaved());
    EXPECT_EQ(file.onDisk()->getInt(keys::kTotalDoller), 700);
    EXPECT_EQ(file.onDisk()->getInt(keys::kTotalMedal), 5);
}

// Sets the wheel's fields by hand and calls ShowTurnButtons directly; a frame in between could
// work the fields out anew.
TEST_F(FortuneWheelTest, TheButtonsShowWhatTheWheelCanDoEveryFrame) {
    open();
    struct Case {
        bool freeAvailable, paidEnabled, spinning;
        int coins;
        const char* shown;
        bool interactable;
    };
    // A free turn wins over a paid one and needs no coins. 300 coins are just enough and 299 are
    // not. With paid turns switched off the free button stays on show but disabled, however many
    // coins there are.
    const Case cases[] = {
        {true, true, false, 0, "Free", true},       {false, true, false, 300, "Paid", true},
        {false, true, false, 299, "Paid", false},   {false, true, true, 5000, "Paid", false},
        {false, false, false, 5000, "Free", false},
    };
    for (const Case& c : cases) {
        wheel->_isFreeTurnAvailable = c.freeAvailable;
        wheel->IsPaidTurnEnabled = c.paidEnabled;
        wheel->_isStarted = c.spinning;
        wheel->_currentCoinsAmount = c.coins;
        wheel->ShowTurnButtons();
        std::string other = std::string(c.shown) == "Free" ? "Paid" : "Free";
        SCOPED_TRACE(std::string(c.shown) + " with " + std::to_string(c.coins));
        EXPECT_TRUE(at(std::string("Canvas/Wheel/") + c.shown)->activeSelf());
        EXPECT_FALSE(at("Canvas/Wheel/" + other)->activeSelf());
        auto* button = at(std::string("Canvas/Wheel/") + c.shown)->getComponent<ui::Button>();
        EXPECT_EQ(button->interactable, c.interactable);
        EXPECT_FLOAT_EQ(c.interactable ? button->normalColor.a : button->disabledColor.a,
                        c.interactable ? 1.0f : 0.5f);
    }
}

}  // namespace
}  // namespace velkrin
