#pragma once
#include <string>

#include "platform/ads/AdTypes.h"
#include "platform/core/Behaviour.h"
#include "platform/settings/Settings.h"

namespace velkrin {

class AdService;

/// The one ad manager of the run: the network's banners, interstitial and rewarded video and
/// the video service's full-screen videos. It lives on an object kept alive across scene
/// loads and is reached through `Instance()`; without an ad service it shows nothing.
class AdsManager : public Behaviour {
public:
    /// The instance, made on first use on an object named "AdsManager" that outlives loads.
    static AdsManager& Instance(Engine& engine);
    /// The unit ids from the settings file, given at start; the defaults until then.
    static void useUnitIds(const Settings::Ads& ids) { unitIds_ = ids; }
    static const Settings::Ads& unitIds() { return unitIds_; }

    std::string bigBannerUnitId;
    std::string androidAppId;
    std::string androidBannerUnitId;
    std::string androidRectangleUnitId;
    std::string androidInterstitialUnitId;
    std::string androidRewardedUnitId;
    std::string gameID;  // the video service's

    void awake() override;
    void onDestroy() override;

    // Banners: each creates a new one; `Hidebanner` hides the one created last.
    void BannerTopLeft();
    void BannerTopCenter();
    void BannerTopRight();
    void BannerBottomCenter();
    void BannerBottomLeft();
    void BannerBottomRight();
    void BannerCenterRight();
    void BigBanner();
    void Hidebanner();

    // Full-screen placements: the first service with an ad ready shows it.
    void showSuccessAdd();
    void showFailAdd();
    void showSelectionAdd();
    void showMainMenuAdd();
    void showPauseAdd();
    void showMidScene1Add();
    void showMidScene2Add();
    void QuitMenuAdd();
    void SettingAdd();
    void showFinalAdd();
    void showStoreSceneAdd();
    void showGameplayAdd();

    void InitNetwork();
    void RequestInterstitial();
    void RequestRewardedVideo();
    /// Shows the network's interstitial if it is loaded.
    bool ShowNetworkInterstitial();
    /// Shows the video service's default placement if it is ready.
    bool ShowVideoInterstitial();
    bool IsRewardedAdAvailable() const;
    void ShowRewadedAd();
    void TryNetworkInterstitial();

private:
    enum class Order { NetworkFirst, VideoFirst };
    AdService* service() const;
    void banner(AdSize size, AdPosition position, const std::string& unitId);
    void fullScreen(Order order);
    void takeRewardedVideo();

    static Ref<AdsManager> instance_;
    static Settings::Ads unitIds_;
    int bannerView_ = 0;
};

}  // namespace velkrin
