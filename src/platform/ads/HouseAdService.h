#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/ads/AdService.h"
#include "platform/ads/HouseAdPresenter.h"

namespace velkrin {

/// The ad service the game ships with: house ads for the game itself. Requests fill after
/// the settings' load delay with the settings' fill rate (never without a network). The
/// interstitial and the video can be closed after 5 s; a rewarded video runs 15 s and can be
/// skipped at any time, for no reward.
class HouseAdService : public AdService {
public:
    static constexpr float kCloseAfter = 5;
    static constexpr float kVideoLength = 10;
    static constexpr float kRewardedLength = 15;

    /// `fillRate` is the share of requests that fill (0..1), each `loadDelay` seconds after
    /// it is made (the settings file's "ads").
    HouseAdService(Engine& engine, float fillRate, float loadDelay)
        : AdService(engine), fillRate_(std::clamp(fillRate, 0.0f, 1.0f)),
          loadDelay_(std::max(0.0f, loadDelay)) {}
    void setFillRate(float fillRate) { fillRate_ = std::clamp(fillRate, 0.0f, 1.0f); }

    void setPresenter(std::shared_ptr<HouseAdPresenter> presenter) { presenter_ = std::move(presenter); }
    /// The presenter's buttons.
    void closePressed();
    void skipPressed();

    void onAnimate() override;

protected:
    void fill(Request& request) override;
    void present(FullScreen kind) override;
    void presentBanner(int banner, AdSize size, AdPosition position) override;
    void removeBanner(int banner) override;

private:
    float fillRate_;
    float loadDelay_;
    struct Pending {
        int generation;
        double due;
    };
    void settleLoads();
    void finish(AdResult result);
    bool rewardedOpen() const;
    float length() const;

    std::shared_ptr<HouseAdPresenter> presenter_;
    std::vector<Pending> pending_;
    double clock_ = 0;  // unscaled seconds: ads load and count down while the game is paused
    float watched_ = 0;
    bool presenting_ = false;
};

}  // namespace velkrin
