/*
 * Builds the menu's first screen and wires its buttons to the two menu behaviours. The left column
 * switches panels through MM_Animation, with MM_manager called first where a panel needs it, while
 * the bottom row opens windows or sends links. The balance texts, the quest badge and the share
 * notice are handed to the manager as they are made. The quest panel later picks up the badge and
 * looks up the Quests button by its path, so this panel has to be built before it.
 */
#include "content/menu/MenuPanels.h"

#include "content/ads/RewardAdPanels.h"
#include "content/ui/Theme.h"
#include "menu/MM_Animation.h"
#include "menu/MM_manager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace velkrin::content {

namespace {
constexpr const char* kShareBody =
    "I am holding off the outbreak in Velkrin. Think you can last longer?";
constexpr const char* kRateUrl = "https://velkrin.example.com/rate";

void buildTitle(MenuBuild& b, Object* menu) {
    b.ui.text("Title", menu, Place::at({0, 0}, {56, 40}, {640, 120}), "VELKRIN",
              TextStyle::of(108, theme::kAccent, HorizontalAlign::Left, true).outlined());
    b.ui.text("Subtitle", menu, Place::at({0, 0}, {62, 150}, {640, 36}),
              "THE HARLOW CREEK OUTBREAK",
              TextStyle::of(26, theme::kText, HorizontalAlign::Left, false).outlined());
}

/// The big buttons down the left: play, shop, quests, score, settings.
void buildMainButtons(MenuBuild& b, Object* menu) {
    MM_manager& manager = b.manager;
    MM_Animation& animation = b.animation;
    // Shared by Quests, Score and Settings, which put the fire out before their panel comes in;
    // Play and Shop leave it alone.
    auto hideFire = [&animation] {
        if (Object* fire = animation.Fire.get()) fire->setActive(false);
    };
    // The object names form paths: the quest panel finds its opener as "MainMenu/Buttons/Quests",
    // and without a match its list isn't redrawn on opening.
    Object* column = b.ui.node("Buttons", menu, Place::at({0, 0}, {56, 214}, {380, 460}));
    menuButton(
        b, "Play", column, Place::at({0, 0}, {0, 0}, {380, 96}), "PLAY",
        [&animation] { animation.MenuToLevelSelection(); }, theme::kAccent, "crosshair");
    menuButton(
        b, "Shop", column, Place::at({0, 0}, {0, 112}, {380, 72}), "SHOP",
        [&manager, &animation] {
            manager.MenutoShop();
            animation.MenuToShop();
        },
        theme::kButton, "gun_assault");
    ui::Button* quests = menuButton(
        b, "Quests", column, Place::at({0, 0}, {0, 196}, {380, 72}), "QUESTS",
        [&animation, hideFire] {
            hideFire();
            animation.MenuToQuest();
        },
        theme::kButton, "medal");
    Object* badge = &b.ui.image("Badge", &quests->object(), Place::at({1, 0}, {-14, 14}, {44, 44}),
                                theme::kDanger, "circle")
                         ->object();
    // buildQuestPanel copies this into its quest list, so it must be set before that panel is
    // built.
    manager.TextTotalQuest =
        b.ui.text("Count", badge, Place::fill(), "00",
                  TextStyle::of(20, theme::kText, HorizontalAlign::Center, true));
    menuButton(
        b, "Score", column, Place::at({0, 0}, {0, 280}, {184, 64}), "SCORE",
        [&manager, &animation, hideFire] {
            hideFire();
            manager.MenuToScore();
            animation.MenuToScore();
        },
        theme::kButton);
    // Score and Settings share a line: 184 + 12 + 184 gives the column's width of 380.
    menuButton(
        b, "Settings", column, Place::at({0, 0}, {196, 280}, {184, 64}), "SETTINGS",
        [&animation, hideFire] {
            hideFire();
            animation.MenuToSetting();
        },
        theme::kButton);
}
}  // namespace

Object* buildMainMenuPanel(MenuBuild& b) {
    MM_manager& manager = b.manager;
    MM_Animation& animation = b.animation;
    Object* menu = b.ui.node("MainMenu", b.canvas, Place::fill());
    b.ui.animate(menu, ui::PanelMotion::SlideLeft, ui::PanelMotion::SlideLeft);
    buildTitle(b, menu);
    // Only the number is kept here; the quest panel is the one that also keeps a balance's icon.
    manager.OBMenu.TxtCash =
        buildBalance(b, menu, "Cash", Place::at({1, 0}, {-236, 24}, {196, 60}), "cash").value;
    manager.OBMenu.TxtMedal =
        buildBalance(b, menu, "Medal", Place::at({1, 0}, {-24, 24}, {196, 60}), "medal").value;
    buildMainButtons(b, menu);
    // Sits right under the cash balance, with the same right inset and width: 24 + 60 + 8 = 92.
    menuButton(b, "FreeCash", menu, Place::at({1, 0}, {-236, 92}, {196, 44}), "+15 FREE",
               watchVideoFor(*b.canvas, "Cash"), theme::kButton, "cash");

    // The small round buttons along the bottom right.
    Object* extras = b.ui.node("Extras", menu, Place::at({1, 1}, {-24, -24}, {700, 72}));
    struct Extra {
        const char* name;
        const char* caption;
        std::function<void()> onClick;
    };
    // Copied out of `b` so that the callbacks hold the canvas itself and not the build struct,
    // which they may outlive.
    Object* canvas = b.canvas;
    auto window = [&animation, canvas](const char* name) {
        // The window is looked up when the button is pressed, not now, so it may be built after
        // this panel. The path starts below the canvas, and a window renamed there must be renamed
        // in the table too.
        return [&animation, canvas, name] { animation.ShowWindow(canvas->find(name)); };
    };
    // The name is both the button's object name and, for the windows, close to but separate from
    // the path: "DailyReward" opens the inner panel "DailyReward/dailybouns".
    const Extra items[] = {
        {"DailyReward", "DAILY", window("DailyReward/dailybouns")},
        {"Wheel", "WHEEL", window("FortuneWheel")},
        {"Share", "SHARE", [&manager] { manager.ShareLink(kShareBody); }},
        {"Rate", "RATE", [&manager] { manager.openurl(kRateUrl); }},
        {"Exit", "EXIT", window("Exit_window")},
    };
    // Placed from the right edge: the first of five lies at -(5 - 1 - 0) * 116 = -464 and the last
    // at 0. The count is turned into a float before the minus sign, since negating the unsigned
    // value would wrap round.
    for (size_t i = 0; i < std::size(items); ++i) {
        ui::Button* button =
            menuButton(b, items[i].name, extras,
                       Place::at({1, 1}, {-float(std::size(items) - 1 - i) * 116.0f, 0}, {108, 64}),
                       items[i].caption, items[i].onClick, theme::kPanelLight);
        // Needs the "Text" child that menuButton makes for the caption.
        button->object().find("Text")->getComponent<ui::Text>()->fontSize = 20;
    }

    // Right of the buttons and above the round ones, so it covers neither.
    Object* notice = &b.ui.panel("ShareNotice", menu, Place::at({1, 1}, {-24, -112}, {640, 56}),
                                 {0, 0, 0, 0.8f})
                          ->object();
    b.ui.text("Text", notice, Place::fill(8), "",
              TextStyle::of(24, theme::kText, HorizontalAlign::Center, false));
    // Starts hidden and empty; the manager receives it through ShareNotice.
    notice->setActive(false);
    manager.ShareNotice = notice;
    return menu;
}

}  // namespace velkrin::content
