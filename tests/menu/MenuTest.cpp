/*
 * Runs the main menu, its shop, mission cards and pop-ups, and the garage scene in the engine, and
 * checks what the player would see and what is saved. Most tests write preferences first, load the
 * scene, then press objects by path or send keys through the event hub, and read texts, active
 * flags and the panel status. Panels and counters are animated, so a test has to let time run
 * between an action and its check. Static fields outlive a scene, so several tests set or clear
 * them by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "menu/LevelSelection.h"
#include "menu/MM_Animation.h"
#include "menu/MM_manager.h"
#include "platform/events/EventHub.h"
#include "platform/os/Desktop.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiService.h"
#include "platform/ui/RectTransform.h"
#include "state/PlayerPref.h"
#include "state/PrefKeys.h"
#include "support/GameFixture.h"

namespace velkrin {
namespace {

constexpr const char* kCards = "MenuCanvas/LevelSelection/Content/Map/";

class MenuTest : public test::GameFixture {
protected:
    MM_manager& manager() { return *at("MenuCanvas")->getComponent<MM_manager>(); }
    MM_Animation& animation() { return *at("MenuCanvas")->getComponent<MM_Animation>(); }
    // Builds the path of a card, or of a child inside it. Integer division finds the page: mission
    // 6 gives 11 / 6 = 1 and mission 7 gives 12 / 6 = 2, so card(7, "Lock") ends in
    // "Page2/Level7/Lock".
    std::string card(int mission, const std::string& child = "") {
        // Six cards a page.
        return kCards + std::string("Page") + std::to_string((mission + 5) / 6) + "/Level" +
               std::to_string(mission) +
               (child.empty() ? "" : "/" + child);
    }
    // Compares the place and width of the two sprites; height is not looked at, so this tells
    // sprites apart only when one of those three differs.
    bool sameSprite(const ui::Sprite& a, const ui::Sprite& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width;
    }
    ui::Sprite starsOf(int mission) {
        return at(card(mission, "Stars"))->getComponent<ui::Image>()->sprite;
    }
    /// The back key (Escape) pressed and let go.
    void backKey() {
        // Press and release each get a frame of their own, so they are never handled in the same
        // one, and a last frame lets the menu's answer take effect.
        auto* hub = engine->service<EventHub>();
        for (auto type : {InputEvent::Type::KeyDown, InputEvent::Type::KeyUp}) {
            InputEvent e;
            e.type = type;
            e.name = "Escape";
            hub->push(e);
            frames(1);
        }
        frames(1);
    }
};

TEST_F(MenuTest, FreshInstallWritesTheStartKeysAndOpensOnlyTheFirstMission) {
    load("menu");
    PreferenceStore& prefs = engine->prefs();
    struct Key {
        std::string key;
        int value;
    };
    // The values a first start has to write. Reading with a fallback of -1 below keeps a missing
    // key from passing for the expected 0 of the primary weapon.
    const Key expected[] = {{keys::kTotalUnlockLevels, 1}, {keys::isGunBuyed(0), 1},
                            {keys::isGunBuyed(1), 1},      {keys::upgrade(0), 1},
                            {keys::upgrade(1), 1},         {keys::kPrimary, 0},
                            {keys::kSecandary, 1},         {keys::kTutotialComplete, 1}};
    for (const Key& k : expected) {
        EXPECT_TRUE(prefs.hasKey(k.key)) << k.key;
        EXPECT_EQ(prefs.getInt(k.key, -1), k.value) << k.key;
    }
    EXPECT_FALSE(prefs.hasKey(keys::upgrade(2)));  // not owned
    EXPECT_EQ(textOf("MenuCanvas/MainMenu/Cash/Value"), "0");
    EXPECT_EQ(textOf("MenuCanvas/MainMenu/Medal/Value"), "0");
    const auto& stars = manager().OBLevelselection.Star;
    ASSERT_EQ(manager().OBLevelselection.LevelSelectionO.size(), 20u);
    for (int m = 1; m <= 20; ++m) {
        // The saved star value is 2 for every mission although none has been won, so the card's
        // picture must not be taken from it; it has to show stars[0].
        EXPECT_EQ(prefs.getInt(keys::star(m - 1)), 2) << m;
        EXPECT_EQ(at(card(m, "Lock"))->activeSelf(), m > 1) << m;
        EXPECT_TRUE(sameSprite(starsOf(m), stars[0])) << m;  // nothing earned yet
        EXPECT_FALSE(at(card(m, "Cleared"))->activeSelf()) << m;
        EXPECT_FALSE(textOf(card(m, "LevelName")).empty());
        EXPECT_FALSE(textOf(card(m, "TargetTask")).empty());
        EXPECT_FALSE(at(card(m, "Slider"))->activeSelf());
    }
}

TEST_F(MenuTest, FourUnlockedMissionsOpenTheirCardsAndASecondStartKeepsUpgrades) {
    engine->prefs().setInt(keys::kTotalUnlockLevels, 4);
    engine->prefs().setInt(keys::isGunBuyed(1), 1);
    engine->prefs().setInt(keys::upgrade(1), 3);
    // The second load is the later start: it finds the keys of the first and must not write the
    // start values over them. The upgrade set to 3 has to survive both.
    load("menu");
    load("menu");
    EXPECT_EQ(engine->prefs().getInt(keys::upgrade(1)), 3);
    for (int m = 1; m <= 20; ++m) EXPECT_EQ(at(card(m, "Lock"))->activeSelf(), m > 4) << m;
}

TEST_F(MenuTest, ACardShowsTheStarsItsWinsEarnedAndAWonMissionIsMarkedCleared) {
    PreferenceStore& prefs = engine->prefs();
    prefs.setInt(keys::kTotalUnlockLevels, 5);
    // A game saved before stars were earned: every "Star " key holds its first-start 2.
    for (int i = 0; i < 20; ++i) prefs.setInt(keys::star(i), 2);
    prefs.setInt(keys::starsEarned(0), 3);
    prefs.setInt(keys::starsEarned(1), 1);
    prefs.setInt(keys::starsEarned(6), 2);  // earned once, but the card is locked now
    load("menu");
    const auto& stars = manager().OBLevelselection.Star;
    // What each card should show, from mission 1 on. Mission 7 has 2 stars earned, but with five
    // missions unlocked its card is locked, so it shows 0 and is not marked cleared.
    const int shown[] = {3, 1, 0, 0, 0, 0, 0};
    for (int m = 1; m <= 7; ++m) {
        EXPECT_TRUE(sameSprite(starsOf(m), stars[shown[m - 1]])) << m;
        EXPECT_EQ(at(card(m, "Cleared"))->activeSelf(), shown[m - 1] > 0) << m;
    }
    EXPECT_EQ(prefs.getInt(keys::star(0)), 2);  // the saved key is left as it was
}

TEST_F(MenuTest, OpenLevelMarksTheMissionAndShowsItsCardsProgress) {
    load("menu");
    manager().OpenLevel(3);
    EXPECT_EQ(PlayerPref::MissionNo, 3);
    EXPECT_EQ(PlayerPref::LevelNo, 3);
    ASSERT_TRUE(PlayerPref::Menu_Loading);
    // Menu_Loading has to belong to the slider of the chosen card, so the progress appears on card
    // 3 and on no other.
    EXPECT_EQ(&PlayerPref::Menu_Loading->object(), at(card(3, "Slider")));
    EXPECT_TRUE(at(card(3, "Slider"))->activeSelf());
}

TEST_F(MenuTest, CountingTakesItsTimeAndShowsWholeNumbers) {
    load("menu");
    struct Case {
        float from, to, seconds;
    };
    // Each case gives the start, the end and the time the count should take, the last one counting
    // down. The tween must still exist 0.05 s before that time and be gone 0.05 s after it, with
    // the exact end value on show.
    for (Case c : {Case{50, 150, 1.0f}, Case{0, 1000, 2.0f}, Case{100, 97, 0.3f}}) {
        manager().animation_number(c.from, c.to, "shopCashAnaimation");
        auto* tweens = engine->service<TweenService>();
        run(c.seconds - 0.05);
        EXPECT_TRUE(tweens->hasTweens(manager())) << c.to;
        run(0.1);
        EXPECT_FALSE(tweens->hasTweens(manager())) << c.to;
        EXPECT_EQ(textOf("MenuCanvas/Shop/Cash/Value"), std::to_string(int(c.to))) << c.to;
    }
    // The fraction is cut off towards zero: 149.9 shows 149, and -2.7 shows -2 where rounding down
    // would give -3.
    manager().shopCashAnaimation(149.9f);
    EXPECT_EQ(textOf("MenuCanvas/Shop/Cash/Value"), "149");
    manager().questmadal(-2.7f);
    EXPECT_EQ(textOf("MenuCanvas/Quest/Medal/Value"), "-2");
}

TEST_F(MenuTest, BackKeyClosesAPopUpBeforeActingForThePanelBehindIt) {
    load("menu");
    // The reward window is closed first, since an open pop-up would take the back key meant for
    // the wheel.
    at("MenuCanvas/DailyReward")->setActive(false);
    animation().ShowWindow(at("MenuCanvas/FortuneWheel"));
    run(0.5);
    backKey();
    run(0.5);
    EXPECT_FALSE(at("MenuCanvas/FortuneWheel")->activeSelf());
    EXPECT_FALSE(shown("MenuCanvas/Exit_window")) << "the quit question waits for the next press";

    press("MenuCanvas/MainMenu/Buttons/Shop");
    run(0.5);
    // Both the running balance and the saved one are emptied, so that whichever the shop reads,
    // the gun cannot be paid for and the notice opens.
    PlayerPref::TotalDoller = 0;
    engine->prefs().setInt(keys::kTotalDoller, 0);
    manager().SelectGun(2);
    manager().Buy_Gun();
    ASSERT_TRUE(shown("MenuCanvas/Shop/LOfMondy"));
    backKey();
    run(0.5);
    EXPECT_FALSE(shown("MenuCanvas/Shop/LOfMondy"));
    EXPECT_EQ(animation().status, "Shop");
    backKey();
    // Read without a further run: the status changes with the key press itself, ahead of the
    // panel's movement.
    EXPECT_EQ(animation().status, "Menu");
}

// Back from a mission the menu counts the pay up from the cash the mission began with; a
// menu opened any other way shows its cash at once.
TEST_F(MenuTest, BackFromAMissionTheCashCountsUpToWhatItPaid) {
    engine->prefs().setInt(keys::kTotalDoller, 40);
    load("mission");
    frames(2);
    // Loading the mission notes the balance at its start. The 100 added to the preference
    // afterwards is then the difference the menu has to count up, from 40 to 140.
    EXPECT_EQ(PlayerPref::CashBeforeMission, 40);
    engine->prefs().setInt(keys::kTotalDoller, 140);  // the mission's pay
    load("menu");
    frames(1);
    // Read one frame after the load, when the count has barely left 40; a total shown at once
    // would read 140 and fail the check below.
    const int first = std::stoi(textOf("MenuCanvas/MainMenu/Cash/Value"));
    EXPECT_LT(first, 100) << "the pay counts up rather than showing at once";
    run(3);
    EXPECT_EQ(textOf("MenuCanvas/MainMenu/Cash/Value"), "140");
    // The mission's starting balance must be used up by the first menu. If it were kept, this load
    // would count from 40 again.
    load("menu");
    frames(1);
    EXPECT_EQ(textOf("MenuCanvas/MainMenu/Cash/Value"), "140") << "no mission, no count";
}

// Each new number makes the icon pop. If every call started the pop again from nothing, a count
// that changes each frame would hold the icon near scale 0 for as long as it ran.
TEST_F(MenuTest, ABalanceIconKeepsPoppingWhileItsNumberCountsAndNeverVanishes) {
    load("menu");
    press("MenuCanvas/MainMenu/Buttons/Shop");
    run(0.5);
    auto* icon = at("MenuCanvas/Shop/Cash/Icon")->getComponent<ui::RectTransform>();
    float smallest = 1;
    for (int step = 0; step < 60; ++step) {  // a step of the count every frame for a second
        manager().shopCashAnaimation(float(step));
        frames(1);
        // The first step is left out, so only the steps that arrive while a pop is already running
        // are measured.
        if (step > 0) smallest = std::min(smallest, icon->animationScale);
    }
    EXPECT_GT(smallest, 0.2f);
}

TEST_F(MenuTest, BackKeyActsByThePanelInFront) {
    load("menu");
    at("MenuCanvas/DailyReward")->setActive(false);  // the first visit's reward stays shut
    backKey();
    EXPECT_TRUE(shown("MenuCanvas/Exit_window"));
    backKey();
    run(0.4);
    EXPECT_FALSE(at("MenuCanvas/Exit_window")->activeSelf());

    Object* fire = animation().Fire.get();
    ASSERT_NE(fire, nullptr);
    struct Case {
        const char* button;
        const char* status;
        bool showsFire;
    };
    // The last value says whether leaving that panel must bring the fire back. The play and shop
    // panels leave it as it was.
    for (Case c : {Case{"Play", "Levelselection", false}, Case{"Shop", "Shop", false},
                   Case{"Score", "Score", true}, Case{"Quests", "Quest", true},
                   Case{"Settings", "setting", true}}) {
        press(std::string("MenuCanvas/MainMenu/Buttons/") + c.button);
        run(0.5);
        EXPECT_EQ(animation().status, c.status);
        // Switched off by hand, so that finding it on after the back key can only come from the
        // back key's own work.
        fire->setActive(false);
        // The balance is changed behind the menu's back. The label shows 77 only if the way back
        // refreshes it, which is expected from the shop alone.
        PlayerPref::TotalDoller = 77;
        backKey();
        run(0.5);
        EXPECT_EQ(animation().status, "Menu") << c.status;
        EXPECT_EQ(fire->activeSelf(), c.showsFire) << c.status;
        EXPECT_EQ(textOf("MenuCanvas/MainMenu/Cash/Value") == "77", std::string(c.status) == "Shop")
            << c.status;
        PlayerPref::TotalDoller = 0;
        // Writes the balance of 0 to the label, or the 77 shown after the shop would still be
        // there in the following cases.
        manager().ResetDoler();
        fire->setActive(true);
    }
}

TEST_F(MenuTest, ALockedCardTakesThePressAndSaysWhatOpensIt) {
    load("menu");
    press("MenuCanvas/MainMenu/Buttons/Play");
    run(0.5);
    // The press lands on the lock and not on the card. Mission 2 must stay closed: no loading
    // slider is set and the menu remains the active scene.
    press(card(2, "Lock"));
    frames(2);
    EXPECT_EQ(textOf(card(2, "Lock/Plate/Hint")), "FINISH MISSION 1");
    EXPECT_FALSE(PlayerPref::Menu_Loading);
    EXPECT_EQ(engine->scenes().activeName(), "menu");
}

TEST_F(MenuTest, ArrowKeysMoveTheFocusAndEnterPressesIt) {
    load("menu");
    auto* hub = engine->service<EventHub>();
    auto key = [&](const char* name) {
        InputEvent e;
        e.type = InputEvent::Type::KeyDown;
        e.name = name;
        hub->push(e);
        frames(2);
    };
    auto* navigator = at("MenuCanvas")->getComponent<ui::FocusNavigator>();
    // Gives an empty name while nothing has the focus, so a missing focus shows as a failed
    // comparison and not as a null dereference.
    auto focused = [&] {
        return navigator->focused() ? navigator->focused()->object().name() : "";
    };
    // The first arrow only makes the focus visible and does not move it. Otherwise the next
    // button, Shop, would be focused here.
    key("Down");  // shows the focus on the first button
    EXPECT_EQ(focused(), "Play");
    EXPECT_TRUE(shown("MenuCanvas/Focus"));
    for (const char* next : {"Shop", "Quests", "Score"}) {
        key("Down");
        EXPECT_EQ(focused(), next);
    }
    key("Right");
    EXPECT_EQ(focused(), "Settings");
    key("Return");
    run(0.5);
    EXPECT_EQ(animation().status, "setting");
}

TEST_F(MenuTest, TheExitWindowQuitsOnYesAndClosesOnNo) {
    load("menu");
    press("MenuCanvas/MainMenu/Extras/Exit");
    run(0.4);
    // No must both close the window and leave the quit request unset; the window is then opened
    // again to try Yes.
    press("MenuCanvas/Exit_window/Box/Content/No");
    run(0.4);
    EXPECT_FALSE(at("MenuCanvas/Exit_window")->activeSelf());
    EXPECT_FALSE(engine->quitRequested());
    press("MenuCanvas/MainMenu/Extras/Exit");
    run(0.4);
    press("MenuCanvas/Exit_window/Box/Content/Yes");
    EXPECT_TRUE(engine->quitRequested());
}

TEST_F(MenuTest, ShareAndRateSayWhatHappenedForAMomentCoveringNoButton) {
    load("menu");
    struct Case {
        std::function<void()> act;
        const char* said;
    };
    // Both actions are expected to fail in the test run, so the notice has to tell the player so,
    // and for the link also give the address to visit by hand.
    const Case cases[] = {
        {[this] { manager().ShareLink("come and play"); }, "Sharing is not available here"},
        {[this] { manager().openurl("https://velkrin.example.com/rate"); },
         "No browser opened: visit https://velkrin.example.com/rate"},
    };
    for (const Case& c : cases) {
        c.act();
        frames(1);
        EXPECT_TRUE(shown("MenuCanvas/MainMenu/ShareNotice"));
        EXPECT_EQ(textOf("MenuCanvas/MainMenu/ShareNotice/Text"), c.said);
        auto* ui = engine->service<ui::UiService>();
        // Laid out now, so that the corners read below belong to the notice with its present text.
        ui->layout();
        auto* notice = at("MenuCanvas/MainMenu/ShareNotice")->getComponent<ui::RectTransform>();
        for (const char* button : {"Buttons/Settings", "Buttons/Score", "Extras/Rate",
                                   "Extras/Share", "Extras/Exit"}) {
            auto* rect = at(std::string("MenuCanvas/MainMenu/") + button)
                             ->getComponent<ui::RectTransform>();
            // Two rectangles are apart when one ends before the other begins on at least one axis.
            // Edges that touch count as apart: a notice from x 100 to 300 beside a button from 300
            // to 400 passes on 300 <= 300.
            bool apart = notice->screenMax().x <= rect->screenMin().x ||
                         rect->screenMax().x <= notice->screenMin().x ||
                         notice->screenMax().y <= rect->screenMin().y ||
                         rect->screenMax().y <= notice->screenMin().y;
            EXPECT_TRUE(apart) << button;
        }
        // Waits just past the notice's time. The second case uses the same notice, so it also has
        // to be gone before that one starts.
        run(MM_manager::kNoticeSeconds + 0.1);
        EXPECT_FALSE(shown("MenuCanvas/MainMenu/ShareNotice"));
    }
}

TEST(WebAddressTest, OnlyHttpAndHttpsAddressesAreOpened) {
    struct Case {
        const char* url;
        bool opened;
    };
    for (Case c : {Case{"https://velkrin.example.com/rate", true}, Case{"HTTP://example.com", true},
                   Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
                   Case{"https://", false}, Case{"http:///path", false},
                   Case{"https://example.com/a b", false}, Case{"https://x.com/\n--flag", false},
                   Case{"--help", false}, Case{"", false}})
        EXPECT_EQ(desktop::isWebAddress(c.url), c.opened) << c.url;
}

class GarageTest : public test::GameFixture {
protected:
    // Both are static and outlive the engine of one test, so they are put back here; otherwise the
    // next garage test would open on the page or vehicle left behind.
    void TearDown() override {
        LevelSelection::portion_no = 0;
        LevelSelection::carmodel = 0;
    }
    LevelSelection& screen() { return *at("GarageCanvas")->getComponent<LevelSelection>(); }
};

// Looks for the wheel in the same group of extras as well, so that the missing garage button is
// not explained by a group that was never built.
TEST_F(GarageTest, TheMenuOffersNoGarageButItStaysAScene) {
    load("menu");
    EXPECT_TRUE(at("MenuCanvas/MainMenu/Extras/Wheel"));
    EXPECT_EQ(at("MenuCanvas/MainMenu/Extras/Garage"), nullptr);
    load("garage");
    EXPECT_TRUE(shown("GarageCanvas"));
}

TEST_F(GarageTest, PagesLabelTheirLevelsLockTheClosedOnesAndStopAtBothEnds) {
    engine->prefs().setInt(keys::kTotalUnlockLevels, 25);
    LevelSelection::portion_no = 2;
    load("garage");
    for (int j = 0; j < 10; ++j) {
        // A page holds ten levels, so page 2 starts at 2 * 10 + 1 = 21. With 25 levels unlocked,
        // entries 0 to 4 are open and 5 to 9, levels 26 to 30, are locked.
        EXPECT_EQ(screen().Text_levelno[j]->text, std::to_string(21 + j));
        EXPECT_EQ(screen().lock_[j]->activeSelf(), 21 + j > 25) << j;
    }
    // Twelve presses from page 2 would reach 14, but the pages end at 10, where the slider is
    // full. Twelve back from there would reach -2 and must stop at 0.
    for (int i = 0; i < 12; ++i) screen().Btn_Next_level();
    EXPECT_EQ(LevelSelection::portion_no, 10);
    EXPECT_FLOAT_EQ(screen().level_slider->value(), 1.0f);
    for (int i = 0; i < 12; ++i) screen().Btn_Back_level();
    EXPECT_EQ(LevelSelection::portion_no, 0);
    EXPECT_EQ(screen().Text_levelno[0]->text, "1");
}

TEST_F(GarageTest, AVehicleCostsMoreThanItsPrice) {
    // Tries the exact price and one coin more. With 500 coins the purchase is refused and nothing
    // is taken; with 501 it goes through and 1 coin is left.
    for (int coins : {500, 501}) {
        engine->prefs().setInt(keys::kTotalCoin, coins);
        // Each round has to begin with vehicle 1 not owned and vehicle 0 in view, because
        // Btn_car_next moves on from the static carmodel, which the round before left changed.
        engine->prefs().deleteKey(keys::isCarBuyed(1));
        LevelSelection::carmodel = 0;
        load("garage");
        EXPECT_EQ(engine->prefs().getInt(keys::isCarBuyed(0)), 1);
        screen().Btn_car_next();
        ASSERT_EQ(screen().car_price[1], 500);
        screen().Btn_buy();
        bool bought = coins == 501;
        EXPECT_EQ(screen().is_car_buyed, bought) << coins;
        EXPECT_EQ(engine->prefs().getInt(keys::kTotalCoin), bought ? 1 : 500);
        EXPECT_EQ(engine->prefs().getInt(keys::isCarBuyed(1)), bought ? 1 : 0);
        EXPECT_EQ(screen().Total_coins->text, bought ? "1" : "500");
        EXPECT_EQ(screen().locks->activeSelf(), !bought);
    }
}

}  // namespace
}  // namespace velkrin
