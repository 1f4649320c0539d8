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
    EXPECT_EQ(results, (std::vector<AdResult>{AdResult::Failed, AdResult::Skipped, AdResult::Failed}));
    EXPECT_FALSE(ads.isReady(placements::kRewardedVideo));
    run(0.6);
    EXPECT_TRUE(ads.isReady(placements::kRewardedVideo));
}

}  // namespace
}  // namespace velkrin
