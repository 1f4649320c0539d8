#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/settings/Settings.h"

namespace velkrin {

/// The one ad manager of the run: banner and full-screen placements. It lives on an object
/// kept alive across scene loads and is reached through `Instance()`.
class AdsManager : public Behaviour {
public:
    /// The instance, made on first use on an object named "AdsManager" that outlives loads.
    static AdsManager& Instance(Engine& engine);
    static AdsManager* existing() { return instance_.get(); }
    /// The unit ids from the settings file, given at start; the defaults until then.
    static void useUnitIds(const Settings::Ads& ids) { unitIds_ = ids; }

    std::string bigBannerUnitId;
    std::string androidAppId;
    std::string androidBannerUnitId;
    std::string androidInterstitialUnitId;
    std::string androidRewardedUnitId;

    void awake() override;
    void onDestroy() override;

    // Banners (each replaces the one shown before).
    void BannerTopLeft();
    void BannerTopCenter();
    void BannerTopRight();
    void BannerBottomCenter();
    void BannerBottomLeft();
    void BannerBottomRight();
    void BannerCenterRight();
    void BigBanner();
    void Hidebanner();

    // Full-screen placements.
    void showSuccessAdd();
    void showFailAdd();
    void showSelectionAdd();
    void showMainMenuAdd();
    void showPauseAdd();
    void showMidScene1Add();
    void showMidScene2Add();
    void QuitMenuAdd();
    void SettingAdd();

    void InitNetwork();
    /// The banner shown last ("" when hidden) and the count of full-screen requests: for the
    /// HUD layout and for tests.
    const std::string& visibleBanner() const { return visibleBanner_; }
    int fullScreenRequests() const { return fullScreenRequests_; }

private:
    enum class Order { NetworkFirst, VideoFirst };
    void banner(const char* placement, const std::string& unitId);
    void fullScreen(const char* placement, Order order);
    bool showNetworkInterstitial();
    bool showVideoInterstitial();

    static Ref<AdsManager> instance_;
    static Settings::Ads unitIds_;
    std::string visibleBanner_;
    int fullScreenRequests_ = 0;
};

}  // namespace velkrin
