/*
 * Plays the game in memory with house ads on and checks how the two share the screen, the clock
 * and the keys. The fixture keeps the network online for the length of a test and adds helpers
 * that start mission 1, end an ad and compare the rectangles of the visible UI. The tests press
 * controls, push input events or call the game's managers, then step the engine before they look
 * at the outcome.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "app/UiDump.h"
#include "content/data/MissionTable.h"
#include "mission/MissionFixture.h"
#include "platform/ads/AdService.h"
#include "platform/events/EventHub.h"
#include "platform/os/Network.h"
#include "platform/physics/BoxCollider.h"
#include "player/FPSPlayer.h"
#include "scenery/DamageZone.h"
#include "state/AllMissionInfo.h"
#include "state/PrefKeys.h"

namespace velkrin {
namespace {

/// The real game in memory with the house ads a played game shows (they load in 1.5 s).
class AdsInGameTest : public test::MissionTest {
protected:
    // The network mode is set through a static call, not on the engine, so it outlives the
    // fixture; the destructor puts Auto back for whichever test runs next.
    AdsInGameTest() : MissionTest(true) { Network::setMode(Network::Mode::Online); }
    ~AdsInGameTest() override { Network::setMode(Network::Mode::Auto); }

    AdService& ads() { return *engine->service<AdService>(); }
    void resize(float width, float height) {
        InputEvent e;
        e.type = InputEvent::Type::WindowResized;
        e.x = width;
        e.y = height;
        engine->service<EventHub>()->push(e);
        frames(1);
    }
    /// Mission 1 in play: its fly-over skipped and its briefing read.
    void playMission1() {
        startMission(1);
        at("GameCanvas/other_level_info")->setActive(false);
        run(2);
    }
    /// Ends the interstitial or video up now by its first button offered, as a player would.
    void closeAd() {
        // The limit of 1200 frames turns an ad that offers no way out into the failed assertion
        // below instead of an endless loop. A video that offers its skip early is skipped here,
        // not watched to its end.
        for (int i = 0; i < 20 * 60 && ads().showingFullScreen(); ++i) {
            if (shown("HouseAd/AdClose")) press("HouseAd/AdClose");
            else if (shown("HouseAd/AdSkip")) press("HouseAd/AdSkip");
            frames(1);
        }
        ASSERT_FALSE(ads().showingFullScreen());
    }
    /// Fails for every visible banner that meets a visible control, text or bar elsewhere.
    void expectBannersClear(const std::string& screen) {
        auto ui = visibleUi(*engine);
        // These point into ui, which must stay unchanged while they are used.
        std::vector<const UiElement*> banners, others;
        for (const UiElement& e : ui) {
            bool ad = e.path.starts_with("HouseBanners/") || e.path.starts_with("HouseAd/");
            bool readable = e.kind == "button" || e.kind == "slider" || e.kind == "toggle" ||
                            e.kind == "text" || (e.kind == "image" && e.value);
            // Only the banner's own element gives its rectangle. Whatever else lies under the two
            // ad roots goes into neither list, or a banner would be reported for covering its own
            // parts.
            if (e.path == "HouseBanners/HouseBanner") banners.push_back(&e);
            else if (!ad && readable) others.push_back(&e);
        }
        // Without a banner the loops below would compare nothing and pass.
        EXPECT_FALSE(banners.empty()) << screen << ": no banner shows";
        // Two rectangles meet when they overlap on both axes. Touching edges do not count: a
        // banner at x 0 that is 320 wide clears a button starting at 320, since 320 < 320 is
        // false.
        for (const UiElement* b : banners)
            for (const UiElement* o : others)
                if (b->x < o->x + o->width && o->x < b->x + b->width && b->y < o->y + o->height &&
                    o->y < b->y + b->height)
                    ADD_FAILURE() << screen << ": the banner at " << b->x << "," << b->y
                                  << " covers " << o->path << " \"" << o->text << "\"";
    }
};

TEST_F(AdsInGameTest, NoBannerMeetsAControlOrTextOnTheMenuTheHudThePauseOrTheResults) {
    for (Vec2 size : {Vec2{1280, 720}, Vec2{2340, 1080}}) {
        const std::string at = std::to_string(int(size.x)) + "x" + std::to_string(int(size.y));
        resize(size.x, size.y);
        load("menu");
        run(2);  // the menu's big banner has loaded, and the first visit's daily reward shows
        press("MenuCanvas/DailyReward/dailybouns/Panel/Close");
        run(0.5);
        expectBannersClear("menu " + at);

        playMission1();
        expectBannersClear("mission HUD " + at);
        press("GameCanvas/Menu/MainMenu/PauseButton");
        run(2);
        expectBannersClear("pause " + at);

        for (bool won : {true, false}) {
            playMission1();
            won ? gp->GameCompleted() : gp->GameOver();
            run(2);
            expectBannersClear((won ? "mission complete " : "mission failed ") + at);
        }
    }
}

TEST_F(AdsInGameTest, TheClockAndThePlayersHealthStandStillUnderAnAdWhateverTheMissionDoes) {
    playMission1();
    auto* player = engine->find("FPS Player")->getComponent<FPSPlayer>();
    Object* fire = engine->createObject("Fire");
    fire->transform().setPosition(player->transform().position());
    auto* box = fire->addComponent<BoxCollider>();
    box->setSize(Vec3(4));
    box->setTrigger(true);
    auto* hurt = fire->addComponent<DamageZone>();
    hurt->damage = 5;
    hurt->delay = 0.5f;
    run(2);
    // Shows that the fire works; otherwise health that stands still under the ad would prove
    // nothing.
    ASSERT_LT(player->hitPoints, 100) << "the fire hurts while the mission runs";

    press("GameCanvas/Menu/MainMenu/PauseButton");
    frames(2);
    ASSERT_TRUE(ads().showingFullScreen());
    gp->Resume();  // what pressing RESUME under the ad would do
    // Read after Resume(), so a change made by the call itself is not counted; from here both
    // values must stay exactly equal for 4 s.
    const float health = player->hitPoints, clock = GP_manager::timer;
    run(4);
    EXPECT_EQ(player->hitPoints, health);
    EXPECT_EQ(GP_manager::timer, clock);
    closeAd();
    run(1);
    EXPECT_LT(player->hitPoints, health) << "and the mission goes on once the ad has gone";
    EXPECT_GT(GP_manager::timer, clock);
}

TEST_F(AdsInGameTest, FreeArmorShowsTheArmorKeyWhichOpensItsVideoWithoutFiring) {
    playMission1();
    ASSERT_TRUE(shown("GameCanvas/Menu/ArmorAds")) << "no armor kit left";
    EXPECT_EQ(textOf("GameCanvas/Menu/ArmorAds/KeyHint/Key"), "K");
    // Taken before the key is pushed, so a shot fired by it would show as a different count.
    const int rounds = PlayerPref::BulletLeft;
    InputEvent key;
    key.type = InputEvent::Type::KeyDown;
    key.name = "K";
    engine->service<EventHub>()->push(key);
    frames(2);
    EXPECT_TRUE(ads().showingFullScreen()) << "the armor video plays";
    EXPECT_EQ(PlayerPref::BulletLeft, rounds);
}

TEST_F(AdsInGameTest, KeysUnderAnAdGoToTheAdAloneWhichTheyCloseOnceItMayBe) {
    load("menu");
    run(2);
    press("MenuCanvas/DailyReward/dailybouns/Panel/Close");
    run(0.5);
    AdsManager::Instance(*engine).SettingAdd();  // the 5 s interstitial
    frames(2);
    ASSERT_TRUE(ads().showingFullScreen());
    // Press and release go into separate frames, so the key is down for one frame before it is let
    // go.
    auto key = [this](const char* name) {
        InputEvent e;
        e.type = InputEvent::Type::KeyDown;
        e.name = name;
        engine->service<EventHub>()->push(e);
        frames(1);
        e.type = InputEvent::Type::KeyUp;
        engine->service<EventHub>()->push(e);
        frames(1);
    };
    // Six keys at two frames each take 12 frames, far short of the 5 s wait, so none of them may
    // close the ad.
    for (const char* name : {"Down", "Return", "Down", "Return", "Escape", "Space"}) key(name);
    EXPECT_TRUE(ads().showingFullScreen()) << "no close before its 5 s";
    EXPECT_TRUE(shown("MenuCanvas/MainMenu")) << "the menu under the ad heard nothing";
    EXPECT_FALSE(shown("MenuCanvas/Shop"));
    EXPECT_FALSE(shown("MenuCanvas/LevelSelection"));
    run(5);
    key("Return");
    EXPECT_FALSE(ads().showingFullScreen());
    // The Return that closes the ad must not also press a button of the menu beneath.
    EXPECT_TRUE(shown("MenuCanvas/MainMenu"));
}

TEST_F(AdsInGameTest, PlayNowOpensWhatTheAdPromotesInTheWordsOfTheGame) {
    AllMissionInfo missions;
    content::loadMissionTable(content::missionTableFile(), missions);
    std::string mission1 = missions.MissionName[0];
    // The headline is in capitals, so the table's name is raised to match. The cast to unsigned
    // char is needed because toupper is undefined for a negative char.
    for (char& c : mission1) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::set<std::string> opened;
    // Up to six ads are followed to meet three different promotions; the set ignores repeats. The
    // counter hides the fixture's shown(), hence this->shown below.
    for (int shown = 0; shown < 6 && opened.size() < 3; ++shown) {
        load("menu");
        run(91);  // out of the interstitials' cap, the menu's banner long gone
        if (this->shown("MenuCanvas/DailyReward/dailybouns")) press("MenuCanvas/DailyReward/dailybouns/Panel/Close");
        run(0.5);
        AdsManager::Instance(*engine).SettingAdd();
        frames(2);
        ASSERT_TRUE(ads().showingFullScreen());
        // Both texts are read before the press, which takes the ad away.
        const std::string headline = textOf("HouseAd/Card/Headline");
        const std::string tagline = textOf("HouseAd/Card/Tagline");
        press("HouseAd/Card/Call");
        run(1);
        EXPECT_FALSE(ads().showingFullScreen()) << headline;
        if (headline.starts_with("MISSION ")) {
            EXPECT_EQ(headline, "MISSION 1: " + mission1);
            EXPECT_TRUE(this->shown("MenuCanvas/LevelSelection")) << headline;
            opened.insert("level map");
        } else if (headline == "SHOTGUN IN THE SHOP") {
            EXPECT_TRUE(this->shown("MenuCanvas/Shop")) << headline;
            opened.insert("shop");
        } else {
            // A headline not matched above must be the wheel's, so an unknown promotion fails
            // here.
            EXPECT_EQ(headline, "SPIN THE FORTUNE WHEEL");
            EXPECT_NE(tagline.find("A free spin every four hours."), std::string::npos) << tagline;
            EXPECT_TRUE(this->shown("MenuCanvas/FortuneWheel")) << headline;
            opened.insert("wheel");
        }
    }
    EXPECT_EQ(opened.size(), 3u);
}

}  // namespace
}  // namespace velkrin
