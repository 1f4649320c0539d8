/*
 * Checks when ads appear, what they do to the game's clock and what a watched video pays. The
 * tests run real scenes against a scripted ad service: a test chooses whether requests fill, how a
 * video ends and whether it stays open, then triggers a placement or a button and advances frames.
 * The service's list of shown ads, the shared state, the saved keys and the visible panels are
 * then compared with what the player should get.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "ads/VideoAdsScript.h"
#include "mission/MissionFixture.h"
#include "platform/ads/ScriptedAdService.h"
#include "platform/os/Network.h"
#include "player/FPSPlayer.h"
#include "player/PlayerWeapons.h"
#include "player/WeaponBehavior.h"
#include "state/PrefKeys.h"
#include "support/GameFixture.h"

namespace velkrin {
namespace {

// The engine hands out the general ad interface; the cast reaches the scripted controls such as
// `setFills` and `finish`.
ScriptedAdService& scripted(Engine& engine) {
    auto* ads = dynamic_cast<ScriptedAdService*>(engine.service<AdService>());
    EXPECT_NE(ads, nullptr) << "a headless run has the scripted ad service";
    return *ads;
}

// Adds ad helpers to the mission fixture and fixes the network mode, so that results do not depend
// on the machine's connection. The mode is set through a static call rather than on an engine, so
// it is put back after each test.
class AdPlacementsTest : public test::MissionTest {
protected:
    void SetUp() override { Network::setMode(Network::Mode::Online); }
    void TearDown() override { Network::setMode(Network::Mode::Auto); }
    ScriptedAdService& ads() { return scripted(*engine); }
    AdsManager& manager() { return AdsManager::Instance(*engine); }
};

// Fills are left at their default here, unlike in the tests below that switch them on. The time
// scale is checked as well because an open full-screen ad holds it at 0.
TEST_F(AdPlacementsTest, HeadlessRunsHaveNoAdReadySoNothingCoversTheGame) {
    load("menu");
    manager().showSuccessAdd();
    manager().showPauseAdd();
    frames(1);
    EXPECT_TRUE(ads().shown().empty());
    EXPECT_EQ(engine->time().timeScale, 1.0f);
}

TEST_F(AdPlacementsTest, TheSplashAnswerReachesTheAdService) {
    for (const char* answer : {"Yes", "No"}) {
        // Marks the question as not yet asked, so the second pass gets it again after the first
        // has answered it.
        prefs().setInt(keys::kTermsShown, 0);
        load("splash");
        run(2.5 + 0.1);  // the title shows for 2.5 s
        press(std::string("SplashCanvas/TermsPanel/Panel/") + answer);
        // "No" comes after "Yes", so the second pass expects the answer to be false.
        EXPECT_EQ(ads().consent(), std::string(answer) == "Yes") << answer;
    }
}

// Runs every placement against a service that can fill both kinds of ad, so the kind shown tells
// which one the placement prefers.
TEST_F(AdPlacementsTest, EachPlacementTriesItsServicesInItsOrder) {
    ads().setFills(true);
    load("menu");
    struct Case {
        const char* name;
        void (AdsManager::*placement)();
        const char* shown;
    };
    // The first three placements expect an interstitial and the other five a video.
    for (Case c : {Case{"success", &AdsManager::showSuccessAdd, "interstitial"},
                   Case{"fail", &AdsManager::showFailAdd, "interstitial"},
                   Case{"selection", &AdsManager::showSelectionAdd, "interstitial"},
                   Case{"pause", &AdsManager::showPauseAdd, "video"},
                   Case{"main menu", &AdsManager::showMainMenuAdd, "video"},
                   Case{"next mission", &AdsManager::showMidScene1Add, "video"},
                   Case{"replay", &AdsManager::showMidScene2Add, "video"},
                   Case{"quit", &AdsManager::QuitMenuAdd, "video"}}) {
        (manager().*c.placement)();
        frames(1);
        ASSERT_FALSE(ads().shown().empty()) << c.name;
        // The list grows through the whole loop, so only its last entry belongs to this case.
        EXPECT_EQ(ads().shown().back(), c.shown) << c.name;
    }
    // Each closed interstitial was replaced by a new one: all three network-first placements
    // found one.
    EXPECT_EQ(std::count(ads().shown().begin(), ads().shown().end(), "interstitial"), 3);
}

TEST_F(AdPlacementsTest, TheMissionStaysAsItWasLeftUnderTheAd) {
    ads().setFills(true);
    // Ads now stay open until `finish` is called, which lets the test look at the game while one
    // covers it.
    ads().setHoldOpen(true);
    startMission(1);
    skipIntro();
    gp->Pause();
    frames(1);
    EXPECT_TRUE(ads().showingFullScreen());
    ads().finish(AdResult::Finished);
    // Two things stop the clock here, the pause and the ad. Closing the ad must bring back the
    // scale it found, which was 0, and not simply set 1.
    EXPECT_EQ(engine->time().timeScale, 0.0f) << "back on the pause panel, still paused";
    gp->Resume();
    frames(1);
    EXPECT_EQ(engine->time().timeScale, 0.0f) << "paused under the ad";
    double before = engine->time().time;
    // Game time must not advance over ten frames, which shows that the zero scale really holds the
    // game.
    frames(10);
    EXPECT_EQ(engine->time().time, before);
    // Resuming opened a second video. The game was already resumed underneath it, so this time
    // closing leads to a scale of 1, and a skipped video does so as well as a finished one.
    ads().finish(AdResult::Skipped);
    EXPECT_EQ(engine->time().timeScale, 1.0f) << "the resumed game runs on";
    EXPECT_EQ(ads().shown(), (std::vector<std::string>{"video", "video"}));
}

TEST_F(AdPlacementsTest, APlacementThatFoundNothingAsksAgainSoTheNextOneShows) {
    load("menu");
    manager().showSuccessAdd();
    frames(1);
    EXPECT_TRUE(ads().shown().empty());
    ads().setFills(true);
    manager().showSuccessAdd();  // asks for an interstitial, which fills
    // The ad requested by the call before is ready by now, so this one can show it. Three calls
    // therefore leave a single entry in the list.
    manager().showSuccessAdd();
    frames(1);
    EXPECT_EQ(ads().shown(), std::vector<std::string>{"interstitial"});
}

TEST_F(AdPlacementsTest, MenuVideosGrantTheirRewardOnlyWhenWatchedToTheEnd) {
    ads().setFills(true);
    load("menu");
    auto* videos = at("MenuCanvas")->getComponent<VideoAdsScript>();
    ASSERT_NE(videos, nullptr);
    // Ties a reward type to its shared field, its saved key, the amount paid and the text on the
    // reward panel.
    struct Case {
        const char* type;
        int* total;
        const char* key;
        int amount;
        const char* text;
    };
    for (Case c : {Case{"Cash", &PlayerPref::TotalDoller, keys::kTotalDoller, 15, "Cash + 15"},
                   Case{"Medal", &PlayerPref::TotalMedal, keys::kTotalMedal, 3, "Medal + 3"},
                   Case{"Grenade", &PlayerPref::TotalGrenade, keys::kTotalGarnade, 1, "Grenade + 1"},
                   Case{"Armor", &PlayerPref::TotalArmor, keys::kTotalArmor, 1, "Armor + 1"}}) {
        // Read anew for each type, so the checks measure the change and not a fixed total.
        int before = *c.total;
        // Both ways of not finishing are tried before the finished video, while the total must
        // still equal `before`.
        for (AdResult r : {AdResult::Skipped, AdResult::Failed}) {
            ads().setOutcome(r);
            videos->ShowRewardedAd(c.type);
            frames(1);
            EXPECT_EQ(*c.total, before) << c.type << ": a video not watched grants nothing";
        }
        ads().setOutcome(AdResult::Finished);
        videos->ShowRewardedAd(c.type);
        frames(1);
        EXPECT_EQ(*c.total, before + c.amount) << c.type;
        EXPECT_EQ(prefs().getInt(c.key), before + c.amount) << c.type;
        EXPECT_TRUE(shown("MenuCanvas/RewardAds")) << c.type;
        EXPECT_TRUE(shown("MenuCanvas/RewardAds_panal")) << c.type;
        EXPECT_EQ(textOf("MenuCanvas/RewardAds/RewardText"), c.text);
        // Adds up the visible icons: a sum of 1 means the panel shows one icon and has hidden
        // those of the earlier rewards.
        int icons = 0;
        for (const char* icon : {"cash", "medal", "grenade", "armor"})
            icons += shown(std::string("MenuCanvas/RewardAds/") + icon);
        EXPECT_EQ(icons, 1) << c.type;
        press("MenuCanvas/RewardAds/RewardOk");
    }
    EXPECT_EQ(textOf("MenuCanvas/MainMenu/Cash/Value"), std::to_string(PlayerPref::TotalDoller))
        << "the menu rewrites its balances";
    // The outcome is still `Finished`, so only the type can stop a payment. The total stays at the
    // 15 paid by the one cash video above.
    videos->ShowRewardedAd("Gold");
    frames(1);
    EXPECT_EQ(PlayerPref::TotalDoller, 15) << "an unknown type grants nothing";
}

TEST_F(AdPlacementsTest, WithoutANetworkTheRewardButtonShowsTheFailedPanelAndPaysNothing) {
    Network::setMode(Network::Mode::Offline);
    // Ads are made available on purpose: the empty list at the end is then due to the network and
    // not to a lack of ads.
    ads().setFills(true);
    load("menu");
    press("MenuCanvas/MainMenu/FreeCash");
    frames(1);
    EXPECT_TRUE(shown("MenuCanvas/FailedAdds_Panel"));
    EXPECT_EQ(prefs().getInt(keys::kTotalDoller), 0);
    EXPECT_TRUE(ads().shown().empty());
}

TEST_F(AdPlacementsTest, MissionVideosHealArmRefillAndShowTheirNotices) {
    ads().setFills(true);
    startMission(1);
    skipIntro();
    auto* videos = gp->object().getComponent<VideoAdsScript>();
    ASSERT_NE(videos, nullptr);
    auto* weapons = engine->findObjectOfType<PlayerWeapons>();
    ASSERT_NE(weapons, nullptr);
    WeaponBehavior* gun = weapons->weaponAt(PlayerPref::CurrentGunIndex);
    ASSERT_NE(gun, nullptr);

    auto* player = engine->findObjectOfType<FPSPlayer>();
    ASSERT_NE(player, nullptr);
    // Sets the player's own hit points and the shared copy together, so both start from 50. The
    // video adds 10, giving the 60 checked below.
    player->hitPoints = PlayerPref::Health = 50;
    press("GameCanvas/Menu/HealthShop/HealthButton");
    press("GameCanvas/health/Panel/Watch");
    frames(1);
    EXPECT_FLOAT_EQ(player->hitPoints, 60);
    EXPECT_TRUE(shown("GameCanvas/healthEquiped"));
    EXPECT_EQ(engine->time().timeScale, 1.0f) << "the window closed and the game runs on";

    // With an empty gun, the 6 rounds found afterwards can only have come from the video.
    gun->ammo = 0;
    press("GameCanvas/Menu/AmmoShop/AmmoButton");
    press("GameCanvas/bullets/Panel/Watch");
    frames(1);
    EXPECT_EQ(gun->ammo, 6);
    EXPECT_TRUE(shown("GameCanvas/AmmoEquiped"));

    // The grenade reward is asked for directly instead of through a button, then checked in the
    // shared field, the saved key and the HUD text.
    int grenades = PlayerPref::TotalGrenade;
    videos->ShowRewardedAd("Playmode_Grenade");
    frames(1);
    EXPECT_EQ(PlayerPref::TotalGrenade, grenades + 1);
    EXPECT_EQ(prefs().getInt(keys::kTotalGarnade), grenades + 1);
    EXPECT_EQ(textOf("GameCanvas/Menu/garnade/TxtGarnade"), std::to_string(grenades + 1));
    EXPECT_TRUE(shown("GameCanvas/FreeGrenade"));

    // The offer is for a player without armor, so the count is cleared before `ArmorAdsShow`.
    PlayerPref::TotalArmor = 0;
    gp->ArmorAdsShow();
    ASSERT_TRUE(shown("GameCanvas/Menu/ArmorAds"));
    press("GameCanvas/Menu/ArmorAds");
    frames(1);
    EXPECT_EQ(PlayerPref::TotalArmor, 1);
    EXPECT_EQ(prefs().getInt(keys::kTotalArmor), 1);
    // The armor count is padded to two digits, while the grenade text above is compared with the
    // plain number.
    EXPECT_EQ(textOf("GameCanvas/Menu/Armor/TxtArmor"), "01");  // as the HUD shows it at start
    EXPECT_FALSE(shown("GameCanvas/Menu/ArmorAds")) << "armor in hand: no armor offer";
}

}  // namespace
}  // namespace velkrin
