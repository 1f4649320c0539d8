/*
 * Drives the house-ad service on a bare engine and checks when an ad loads, when it opens, when it
 * can be left and what it reports. Both fixtures go online, register the service on their own
 * engine and move time on by hand in steps of 0.05 s; the second also sets a 90 s cap. A typical
 * test waits out the 0.5 s load delay, shows the ad, runs on, then presses skip or close and reads
 * the recorded events or results.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/HouseAdService.h"
#include "platform/core/Engine.h"
#include "platform/os/Network.h"

namespace velkrin {
namespace {

/// The house-ad service alone, online, with a short load delay and every request filled.
class HouseAdServiceTest : public ::testing::Test {
protected:
    HouseAdServiceTest() : ads(engine.addServiceAs<AdService, HouseAdService>(1.0f, 0.5f)) {
        Network::setMode(Network::Mode::Online);
    }
    ~HouseAdServiceTest() override { Network::setMode(Network::Mode::Auto); }

    void run(double seconds) {
        // The 1e-9 keeps rounding in the sum of steps from adding one step too many: run(0.3) is
        // six steps. A length between steps is rounded up, so run(0.12) takes three.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) engine.step(0.05);
    }
    AdEvents recording() {
        AdEvents e;
        e.loaded = [this] { events.push_back("loaded"); };
        e.failedToLoad = [this](const std::string& m) { events.push_back("failed: " + m); };
        e.opening = [this] { events.push_back("opening"); };
        e.closed = [this] { events.push_back("closed"); };
        e.rewarded = [this] { events.push_back("rewarded"); };
        return e;
    }

    // Declared before ads, because the constructor's initialiser uses it to create the service
    // that ads refers to.
    Engine engine;
    HouseAdService& ads;
    std::vector<std::string> events;
};

TEST_F(HouseAdServiceTest, RequestsFillAfterTheLoadDelayAndNeverOfflineOrAtNoFillRate) {
    ads.loadInterstitial("unit", recording());
    run(0.3);
    EXPECT_FALSE(ads.interstitialLoaded());
    run(0.3);
    EXPECT_TRUE(ads.interstitialLoaded());

    ads.setFillRate(0);
    // A new request replaces the interstitial that was loaded but not shown, so once this one
    // fails none is ready.
    ads.loadInterstitial("unit", recording());
    run(0.6);
    EXPECT_FALSE(ads.interstitialLoaded());

    ads.setFillRate(1);
    Network::setMode(Network::Mode::Offline);
    ads.loadInterstitial("unit", recording());
    run(0.6);
    EXPECT_FALSE(ads.interstitialLoaded());
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "failed: no fill",
                                                "failed: no network connection"}));
}

TEST_F(HouseAdServiceTest, TheGameIsPausedUnderAnInterstitialAndGetsItsTimeScaleBack) {
    ads.loadInterstitial("unit", recording());
    run(0.6);
    engine.time().timeScale = 0.4f;  // bullet time when the ad comes
    ads.showInterstitial();
    EXPECT_EQ(engine.time().timeScale, 0.4f) << "opens at the end of the frame";
    run(0.05);
    EXPECT_TRUE(ads.showingFullScreen());
    EXPECT_EQ(engine.time().timeScale, 0.0f);
    // The ad's own wait has to go on while timeScale is 0. Close is pressed at about 2 s, too
    // early, then again after 3.1 s more, at about 5.1 s.
    run(2);
    ads.closePressed();
    EXPECT_TRUE(ads.showingFullScreen()) << "no close before 5 s";
    run(3.1);
    ads.closePressed();
    EXPECT_FALSE(ads.showingFullScreen());
    EXPECT_EQ(engine.time().timeScale, 0.4f);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "closed"}));
}

TEST_F(HouseAdServiceTest, ARewardedVideoRewardsOnlyWhenWatchedToTheEnd) {
    struct Case {
        const char* name;
        float watched;
        bool skip;
        bool rewarded;
    };
    // Close is pressed in all three cases: at 0.1 s and 14.5 s it must do nothing and skip ends
    // the video without a reward; at 15.1 s it closes the ad and the reward has been earned.
    for (Case c : {Case{"skipped at once", 0.1f, true, false},
                   Case{"skipped late", 14.5f, true, false},
                   Case{"watched", 15.1f, false, true}}) {  // a rewarded video runs 15 s
        events.clear();
        ads.setRewardedVideoEvents(recording());
        ads.loadRewardedVideo("unit");
        run(0.6);
        ASSERT_TRUE(ads.rewardedVideoLoaded()) << c.name;
        ads.showRewardedVideo();
        run(c.watched);
        ads.closePressed();
        if (c.skip) {
            EXPECT_TRUE(ads.showingFullScreen()) << c.name << ": no close before the end";
            ads.skipPressed();
        }
        EXPECT_FALSE(ads.showingFullScreen()) << c.name;
        bool rewarded = std::find(events.begin(), events.end(), "rewarded") != events.end();
        EXPECT_EQ(rewarded, c.rewarded) << c.name;
        EXPECT_EQ(engine.time().timeScale, 1.0f) << c.name;
    }
}

TEST_F(HouseAdServiceTest, AVideoPlacementReportsHowItEndedAndLoadsAgain) {
    ads.initialiseVideo("game", false);
    EXPECT_FALSE(ads.isReady(placements::kRewardedVideo));
    run(0.6);
    ASSERT_TRUE(ads.isReady(placements::kRewardedVideo));
    std::vector<AdResult> results;
    auto hear = [&results](AdResult r) { results.push_back(r); };
    ads.show(placements::kRewardedVideo, hear);
    ads.show(placements::kVideo, hear);  // one full-screen ad at a time
    run(1);
    ads.skipPressed();
    ads.show("no such placement", hear);
    // The second show is turned away while the first ad is still up, so its Failed comes before
    // the Skipped of the first; the unknown placement adds the last Failed.
    EXPECT_EQ(results, (std::vector<AdResult>{AdResult::Failed, AdResult::Skipped, AdResult::Failed}));
    EXPECT_FALSE(ads.isReady(placements::kRewardedVideo));
    // No new request is made: the placement loads again by itself and needs its 0.5 s delay once
    // more.
    run(0.6);
    EXPECT_TRUE(ads.isReady(placements::kRewardedVideo));
}

}  // namespace
}  // namespace velkrin

namespace velkrin {
namespace {

/// The house-ad service with the settings' frequency cap of 90 s.
class CappedHouseAdsTest : public ::testing::Test {
protected:
    CappedHouseAdsTest() : ads(engine.addServiceAs<AdService, HouseAdService>(1.0f, 0.5f, 90.0f)) {
        Network::setMode(Network::Mode::Online);
        ads.initialiseVideo("game", false);
        ads.loadInterstitial("unit", {});
        run(0.6);
    }
    ~CappedHouseAdsTest() override { Network::setMode(Network::Mode::Auto); }
    void run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.05) engine.step(0.05);
    }
    /// Shows the interstitial when one is ready, and closes it at its end.
    bool interstitialShown() {
        if (!ads.interstitialLoaded()) return false;
        ads.showInterstitial();
        // The extra 0.1 s covers the step in which the ad opens, as it comes up only at the end of
        // a frame.
        run(HouseAdService::kInterstitialLength + 0.1);
        ads.closePressed();
        EXPECT_FALSE(ads.showingFullScreen());
        ads.loadInterstitial("unit", {});  // as the ad manager does once it has closed
        // Gives the next ad time to load, so a false from the next call is due to the cap and not
        // to the delay.
        run(0.6);
        return true;
    }

    Engine engine;
    HouseAdService& ads;
};

TEST_F(CappedHouseAdsTest, AnInterstitialOrVideoWithinTheCapIsNotReadyButARewardedVideoIs) {
    EXPECT_TRUE(interstitialShown());
    EXPECT_FALSE(interstitialShown()) << "a second interstitial inside the cap";
    EXPECT_FALSE(ads.isReady(placements::kVideo)) << "the video counts as an interstitial";
    std::vector<AdResult> results;
    // A video that is not ready reports Failed within the call; no engine step is run before the
    // check.
    ads.show(placements::kVideo, [&](AdResult r) { results.push_back(r); });
    EXPECT_EQ(results, std::vector<AdResult>{AdResult::Failed});
    EXPECT_TRUE(ads.isReady(placements::kRewardedVideo)) << "a video the player asks for";

    run(90);
    EXPECT_TRUE(interstitialShown()) << "90 s after the last one had gone";
}

TEST_F(CappedHouseAdsTest, TheVideoOffersItsSkipAfterFiveSecondsAndItsCloseAtItsEnd) {
    struct Case {
        const char* name;
        double watched;
        bool skip;
        AdResult result;
    };
    for (Case c : {Case{"skipped at 5 s", 5.1, true, AdResult::Skipped},
                   Case{"watched to the end", 10.1, false, AdResult::Finished}}) {
        // The second case follows the first one's video, which counts towards the cap too, so 91 s
        // are let pass against the 90 s.
        run(91);  // out of the cap
        ASSERT_TRUE(ads.isReady(placements::kVideo)) << c.name;
        std::vector<AdResult> results;
        ads.show(placements::kVideo, [&](AdResult r) { results.push_back(r); });
        run(4.9);
        ads.skipPressed();
        ads.closePressed();
        EXPECT_TRUE(ads.showingFullScreen()) << c.name << ": neither skip nor close before 5 s";
        // Makes up the rest of the watched time: 0.2 s more reaches 5.1 s, where skip works but
        // close does not; 5.2 s more reaches 10.1 s, past the video's end.
        run(c.watched - 4.9);
        if (c.skip) {
            ads.closePressed();
            EXPECT_TRUE(ads.showingFullScreen()) << c.name << ": no close before the end";
            ads.skipPressed();
        } else {
            ads.closePressed();
        }
        EXPECT_EQ(results, std::vector<AdResult>{c.result}) << c.name;
    }
}

TEST_F(CappedHouseAdsTest, TheWorldStandsStillUnderAnAdWhateverTheGameSetsMeanwhile) {
    engine.time().timeScale = 0;  // a result panel froze the game
    ads.showInterstitial();
    run(0.05);
    ASSERT_TRUE(ads.showingFullScreen());
    // The scene loaded under the ad (a replay) sets time going, as a mission's start does.
    engine.time().timeScale = 1;
    const double before = engine.time().time;
    run(3);
    EXPECT_EQ(engine.time().time, before);
    EXPECT_EQ(engine.time().deltaTime, 0.0f);
    run(2.1);
    ads.closePressed();
    ASSERT_FALSE(ads.showingFullScreen());
    // The ad holds time still without losing what the game asked for: the scale was 0 before it
    // opened and 1 was set under it, so 1 comes back and not the older 0.
    EXPECT_EQ(engine.time().timeScale, 1.0f) << "the time scale the game set last";
    run(0.1);
    EXPECT_GT(engine.time().time, before);
}

}  // namespace
}  // namespace velkrin
