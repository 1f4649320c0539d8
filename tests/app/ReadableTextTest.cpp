/*
 * Opens the game's screens one after another and collects the visible texts that are too small or
 * too close in colour to their background. walkMenu, walkShop and walkMission drive the menu and
 * mission objects; look lets a screen settle, adds its unreadable texts to one shared string and
 * counts the screen. The order of the walks matters: walkShop starts in the menu scene that
 * walkMenu loaded and left with its windows closed. Checking the string once at the end lets a
 * single run list all the unreadable texts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>

#include "app/UiDump.h"
#include "menu/MM_Animation.h"
#include "menu/MM_manager.h"
#include "mission/GP_manager.h"
#include "platform/os/Network.h"
#include "platform/prefs/PreferenceStore.h"
#include "state/PlayerPref.h"
#include "state/PrefKeys.h"
#include "support/GameFixture.h"

namespace velkrin {
namespace {

constexpr float kSmallestText = 20;  // reference pixels on the 1280 x 720 canvas
// Least contrast ratios, as in WCAG level AA: the first for ordinary text, the second for large
// text.
constexpr float kBodyContrast = 4.5f;
constexpr float kLargeContrast = 3.0f;

// Bold text counts as large from a smaller size. At 20 px a bold text gets by with 3:1, while a
// regular one needs 4.5:1.
bool large(const UiElement& e) {
    return e.fontSize >= 24 || (e.bold && e.fontSize >= 19);
}

std::string hex(const Color& c) {
    // Room for '#', six digits and the closing zero, which is enough as long as the channels lie
    // between 0 and 1.
    char out[8];
    auto byte = [](float v) { return static_cast<unsigned>(std::lround(v * 255)); };
    std::snprintf(out, sizeof out, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
    return out;
}

/// Every visible text of what is on screen now that is too small or too faint to read, one
/// line each, under the name of the screen.
std::string unreadable(const std::vector<UiElement>& ui, const std::string& screen) {
    std::ostringstream out;
    for (const UiElement& e : ui) {
        // Blank labels and hidden elements have nothing to read. The colour has to be present
        // before it is dereferenced below.
        if (e.kind != "text" || !e.color || e.hidden ||
            e.text.find_first_not_of(" \n") == std::string::npos)
            continue;
        float ratio = contrastRatio(*e.color, *e.background);
        float needed = large(e) ? kLargeContrast : kBodyContrast;
        if (e.fontSize < kSmallestText || ratio < needed)
            out << screen << ": " << e.path << " \"" << e.text << "\" " << e.fontSize
                << " px, contrast " << ratio << ":1 (" << hex(*e.color) << " on "
                << hex(*e.background) << ")\n";
    }
    return out.str();
}

/// Walks the screens of the game one after another, as a player opens them, and reads
/// every text on each.
class ReadableTextTest : public test::GameFixture {
protected:
    void look(const std::string& screen) {
        frames(45);  // panels have slid and popped in
        found += unreadable(visibleUi(*engine), screen);
        ++screens;
    }
    void open(const std::string& path) {
        at(path)->setActive(true);
    }
    void close(const std::string& path) {
        at(path)->setActive(false);
        frames(2);
    }
    MM_manager& manager() { return *at("MenuCanvas")->getComponent<MM_manager>(); }
    MM_Animation& animation() { return *at("MenuCanvas")->getComponent<MM_Animation>(); }
    void setCash(int cash, int medals) {
        // Cash and medals are held twice, in the stored preferences and in PlayerPref's static
        // fields. Both are set so that the two agree whichever one a screen reads.
        engine->prefs().setInt(keys::kTotalDoller, cash);
        engine->prefs().setInt(keys::kTotalMedal, medals);
        PlayerPref::TotalDoller = cash;
        PlayerPref::TotalMedal = medals;
    }

    void walkMenu();
    void walkShop();
    void walkMission();

    std::string found;
    int screens = 0;
};

void ReadableTextTest::walkMenu() {
    load("menu");
    // On a fresh save the daily reward opens by itself over the menu, so it is read and closed
    // first.
    look("daily reward");
    close("MenuCanvas/DailyReward");
    look("main menu");
    animation().MenuToLevelSelection();
    look("level map, first page");
    press("MenuCanvas/LevelSelection/Content/NextPage");
    look("level map, second page");
    animation().LevelSelectionToMenu();
    animation().MenuToQuest();
    look("quests");
    animation().QuestToMenu();
    manager().MenuToScore();
    animation().MenuToScore();
    look("score");
    animation().ScoreToMenu();
    animation().MenuToSetting();
    for (const char* tab : {"GameTab", "OptionsTab", "ControlsTab"}) {
        press(std::string("MenuCanvas/Setting/Content/") + tab);
        look(std::string("settings, ") + tab);
    }
    press("MenuCanvas/Setting/Content/GameTab");
    press("MenuCanvas/Setting/Content/Game/Privacy");
    look("privacy question");
    close("MenuCanvas/TermsPanel");
    animation().SettingToMenu();
    animation().ShowWindow(at("MenuCanvas/FortuneWheel"));
    look("fortune wheel");
    close("MenuCanvas/FortuneWheel");
    animation().ShowWindow(at("MenuCanvas/Exit_window"));
    look("exit window");
    close("MenuCanvas/Exit_window");
}

void ReadableTextTest::walkShop() {
    press("MenuCanvas/MainMenu/Buttons/Shop");
    look("shop, guns");
    constexpr int kCashGun = 2;
    // The cash decides which dialog Buy_Gun opens: the purchase question with 100000, the one
    // about missing cash with 0. The latter is read a second time with the network offline.
    setCash(100000, 100000);
    manager().SelectGun(kCashGun);
    look("shop, a gun for sale");
    manager().Buy_Gun();
    look("shop, buy dialog");
    close("MenuCanvas/Shop/SWantoBuyGun");
    setCash(0, 0);
    manager().Buy_Gun();
    look("shop, not enough cash");
    close("MenuCanvas/Shop/LOfMondy");
    Network::setMode(Network::Mode::Offline);
    manager().Buy_Gun();
    look("shop, not enough cash offline");
    close("MenuCanvas/Shop/LOfMondy");
    Network::setMode(Network::Mode::Online);
    setCash(100000, 100000);
    manager().SelectGun(0);
    manager().WeaponUpgrade(1);
    look("shop, upgrade dialog");
    close("MenuCanvas/Shop/SWantoUpgradeGun");
    press("MenuCanvas/Shop/Content/List/ItemsTab");
    look("shop, items");
    manager().ItemUpgrade();
    look("shop, item upgrade dialog");
    close("MenuCanvas/Shop/SWantoUpgradeItem");
    manager().Buy_OtherItem();
    look("shop, item purchase dialog");
    close("MenuCanvas/Shop/SWantoBuyOtherItem");
}

void ReadableTextTest::walkMission() {
    PlayerPref::MissionNo = PlayerPref::LevelNo = 1;
    // Three enemies keep the mission short enough for the loop below to finish it.
    PlayerPref::TotalEnemy = 3;
    PlayerPref::IsComeFromMenu = true;  // the briefing shows
    load("mission");
    run(1);
    look("mission briefing");
    for (int tap = 0; tap < 2; ++tap) {  // the first finishes the typing, the second hands over
        press("GameCanvas/other_level_info");
        frames(1);
    }
    skipIntro();
    look("HUD");
    auto* gp = engine->find("GP_Manager")->getComponent<GP_manager>();
    press("GameCanvas/Menu/MainMenu/PauseButton");
    look("pause");
    press("GameCanvas/Pause/Panel/Settings");
    look("settings in a mission");
    press("GameCanvas/Settings/Panel/Close");
    gp->Resume();
    // The kill counter is raised by hand before the manager is told. The third pass brings it to
    // the target of 3 and completes the mission.
    for (int i = 0; i < 3; ++i) {
        ++PlayerPref::KillEnemy;
        gp->KillEnemy(0);
    }
    run(8);
    look("mission complete");
    load("mission");
    frames(1);
    skipIntro();
    // The manager is looked up again because the earlier pointer belongs to the scene that load
    // has just replaced.
    gp = engine->find("GP_Manager")->getComponent<GP_manager>();
    gp->GameOver();
    run(3);
    look("mission failed");
}

TEST_F(ReadableTextTest, EveryTextOnEveryScreenIsLargeAndContrastedEnoughToRead) {
    // The network mode is shared by the whole process, so it is fixed here and handed back as Auto
    // for later tests.
    Network::setMode(Network::Mode::Online);
    load("splash");
    look("consent question");
    walkMenu();
    walkShop();
    walkMission();
    Network::setMode(Network::Mode::Auto);
    EXPECT_EQ(found, "");
    // An empty string would also result from looking at nothing. The walks and the consent
    // question make 28 looks, so skipping more than three of them fails here.
    EXPECT_GE(screens, 25);
}

TEST(ContrastTest, RunsFromOneForTheSameColourToTwentyOneForBlackOnWhite) {
    EXPECT_NEAR(contrastRatio(Color::white(), Color::black()), 21, 0.01);
    EXPECT_NEAR(contrastRatio(Color::black(), Color::white()), 21, 0.01);
    EXPECT_NEAR(contrastRatio({0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}), 1, 1e-4);
    // A grey of 0.5 has a linear brightness of about 0.214, which gives (0.214 + 0.05) / (0 +
    // 0.05) = 5.28. A formula that skipped the linear step would give 11.
    EXPECT_NEAR(contrastRatio({0.5f, 0.5f, 0.5f}, Color::black()), 5.28, 0.05);
}

}  // namespace
}  // namespace velkrin
