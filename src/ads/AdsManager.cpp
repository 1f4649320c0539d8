#include "ads/AdsManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace velkrin {

Ref<AdsManager> AdsManager::instance_;
Settings::Ads AdsManager::unitIds_;

AdsManager& AdsManager::Instance(Engine& engine) {
    if (!instance_) {
        Object* holder = engine.createObject("AdsManager");
        engine.keepAlive(holder);
        instance_ = holder->addComponent<AdsManager>();
    }
    return *instance_;
}

void AdsManager::awake() {
    const Settings::Ads& ids = unitIds_;
    androidAppId = ids.appId;
    androidBannerUnitId = ids.bannerId;
    bigBannerUnitId = ids.bannerId + "-large";
    androidInterstitialUnitId = ids.interstitialId;
    androidRewardedUnitId = ids.rewardedId;
    InitNetwork();
}

void AdsManager::onDestroy() {
    if (instance_.get() == this) instance_.reset();
}

void AdsManager::InitNetwork() { log::debug("ads: network initialised for ", androidAppId); }

void AdsManager::banner(const char* placement, const std::string& unitId) {
    visibleBanner_ = placement;
    log::debug("ads: banner ", placement, " (", unitId, ") requested; no ad to show");
}

void AdsManager::BannerTopLeft() { banner("BannerTopLeft", androidBannerUnitId); }
void AdsManager::BannerTopCenter() { banner("BannerTopCenter", androidBannerUnitId); }
void AdsManager::BannerTopRight() { banner("BannerTopRight", androidBannerUnitId); }
void AdsManager::BannerBottomCenter() { banner("BannerBottomCenter", androidBannerUnitId); }
void AdsManager::BannerBottomLeft() { banner("BannerBottomLeft", androidBannerUnitId); }
void AdsManager::BannerBottomRight() { banner("BannerBottomRight", androidBannerUnitId); }
void AdsManager::BannerCenterRight() { banner("BannerCenterRight", androidBannerUnitId + "-rect"); }
void AdsManager::BigBanner() { banner("BigBanner", bigBannerUnitId); }
void AdsManager::Hidebanner() { visibleBanner_.clear(); }

bool AdsManager::showNetworkInterstitial() { return false; }
bool AdsManager::showVideoInterstitial() { return false; }

void AdsManager::fullScreen(const char* placement, Order order) {
    ++fullScreenRequests_;
    bool shown = order == Order::NetworkFirst
                     ? showNetworkInterstitial() || showVideoInterstitial()
                     : showVideoInterstitial() || showNetworkInterstitial();
    if (shown) return;
    log::debug("ads: ", placement, ": no ad ready");
    InitNetwork();
}

void AdsManager::showSuccessAdd() { fullScreen("showSuccessAdd", Order::NetworkFirst); }
void AdsManager::showFailAdd() { fullScreen("showFailAdd", Order::NetworkFirst); }
void AdsManager::showSelectionAdd() { fullScreen("showSelectionAdd", Order::NetworkFirst); }
void AdsManager::showMainMenuAdd() { fullScreen("showMainMenuAdd", Order::VideoFirst); }
void AdsManager::showPauseAdd() { fullScreen("showPauseAdd", Order::VideoFirst); }
void AdsManager::showMidScene1Add() { fullScreen("showMidScene1Add", Order::VideoFirst); }
void AdsManager::showMidScene2Add() { fullScreen("showMidScene2Add", Order::VideoFirst); }
void AdsManager::QuitMenuAdd() { fullScreen("QuitMenuAdd", Order::VideoFirst); }
void AdsManager::SettingAdd() { fullScreen("SettingAdd", Order::VideoFirst); }

}  // namespace velkrin
