#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/ads/AdService.h"
#include "platform/ads/HouseAdPresenter.h"

namespace velkrin {

/// The ad service the game ships with: house ads for the game itself. Requests fill after
/// the settings' load delay with the settings' fill rate (never without a network). The
/// interstitial runs 5 s and then closes; the video runs 10 s and can be skipped after 5 s;
/// a rewarded video runs 15 s and can be skipped at any time, for no reward. Like the ad
/// networks it stands in for, it caps how often a player sees an ad they did not ask for:
/// within the minimum interval after an interstitial or a video has gone, neither is ready.
class HouseAdService : public AdService {
public:
    static constexpr float kSkipAfter = 5;
    static constexpr float kInterstitialLength = 5;
    static constexpr float kVideoLength = 10;
    static constexpr float kRewardedLength = 15;

    /// `fillRate` is the share of requests that fill (0..1), each `loadDelay` seconds after
    /// it is made; `interstitialMinSeconds` the frequency cap (the settings file's "ads").
    HouseAdService(Engine& engine, float fillRate, float loadDelay, float interstitialMinSeconds = 0)
        : AdService(engine), fillRate_(std::clamp(fillRate, 0.0f, 1.0f)),
          loadDelay_(std::max(0.0f, loadDelay)),
          minInterval_(std::max(0.0f, interstitialMinSeconds)) {}
    void setFillRate(float fillRate) { fillRate_ = std::clamp(fillRate, 0.0f, 1.0f); }

    void setPresenter(std::shared_ptr<HouseAdPresenter> presenter) { presenter_ = std::move(presenter); }
    /// The presenter's buttons. A followed ad (the player takes up its offer) ends at once,
    /// a rewarded video only once it has earned its reward.
    void closePressed();
    void skipPressed();
    void followPressed();

    void onAnimate() override;

protected:
    void fill(Request& request) override;
    void present(FullScreen kind) override;
    void presentBanner(int banner, AdSize size, AdPosition position) override;
    void removeBanner(int banner) override;
    bool capped(FullScreen kind) const override;

private:
    float fillRate_;
    float loadDelay_;
    float minInterval_;
    struct Pending {
        int generation;
        double due;
    };
    void settleLoads();
    void finish(AdResult result);
    bool rewardedOpen() const;
    float length() const;
    float skipAfter() const;

    std::shared_ptr<HouseAdPresenter> presenter_;
    std::vector<Pending> pending_;
    double clock_ = 0;  // unscaled seconds: ads load and count down while the game is paused
    float watched_ = 0;
    bool presenting_ = false;
    double lastUnaskedEnded_ = -1e30;  // when the last interstitial or video went
};

}  // namespace velkrin
