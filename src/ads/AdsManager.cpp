/*
 * Shows banners and full-screen ads through one manager and the engine's AdService. Instance()
 * puts the manager on a kept-alive object; awake() then copies the unit ids, starts the video
 * service and the ad network, and requests an interstitial and a rewarded video ahead of need. The
 * placement methods go through fullScreen(), which tries two sources in a given order and prepares
 * for a later placement when neither has an ad. Ad events are only logged, except that closing an
 * interstitial also requests the next one. The service is looked up at each use and may be absent.
 */
#include "ads/AdsManager.h"

#include "platform/ads/AdService.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"

namespace velkrin {

Ref<AdsManager> AdsManager::instance_;
// awake() copies these ids into the manager, so useUnitIds() has to run before the first
// Instance() call; a later change does not reach a manager that is already set up.
Settings::Ads AdsManager::unitIds_;

namespace {

/// The five callbacks the interstitial and the banners print.
AdEvents printedEvents() {
    // The callbacks capture nothing, so they do not depend on the manager's lifetime.
    AdEvents e;
    e.loaded = [] { log::info("HandleAdLoaded event received"); };
    e.failedToLoad = [](const std::string& message) {
        log::info("HandleFailedToReceiveAd event received with message: ", message);
    };
    e.opening = [] { log::info("HandleAdOpened event received"); };
    e.closed = [] { log::info("HandleAdClosed event received"); };
    e.leftApplication = [] { log::info("HandleAdLeftApplication event received"); };
    return e;
}

// Unlike printedEvents() this also sets `started`. Game rewards are paid by VideoAdsScript, not
// through these events.
AdEvents rewardedVideoEvents() {
    AdEvents e;
    e.loaded = [] {
        log::info("request has successfully loaded.");
        log::info("HandleRewardBasedVideoLoaded event received");
    };
    e.failedToLoad = [](const std::string& message) {
        log::info("Rewarded Video Failed TO Load");
        log::info("HandleRewardBasedVideoFailedToLoad event received with message: ", message);
    };
    e.opening = [] { log::info("HandleRewardBasedVideoOpened event received"); };
    e.started = [] { log::info("HandleRewardBasedVideoStarted event received"); };
    e.closed = [] { log::info("HandleRewardBasedVideoClosed event received"); };
    e.leftApplication = [] { log::info("HandleRewardBasedVideoLeftApplication event received"); };
    return e;  // the network's reward grants nothing
}

// Passed to the video service as the result callback of a plain placement: a skipped video and a
// finished one differ only in the log.
void logVideoResult(AdResult result) {
    switch (result) {
    case AdResult::Finished: log::info("The ad was successfully shown."); break;
    case AdResult::Skipped: log::info("The ad was skipped before reaching the end."); break;
    case AdResult::Failed: log::error("The ad failed to be shown."); break;
    }
}

}  // namespace

AdsManager& AdsManager::Instance(Engine& engine) {
    if (!instance_) {
        Object* holder = engine.createObject("AdsManager");
        engine.keepAlive(holder);
        instance_ = holder->addComponent<AdsManager>();
    }
    return *instance_;
}

AdService* AdsManager::service() const { return engine().service<AdService>(); }

void AdsManager::awake() {
    // An empty instance_ passes this test, so the first manager is set up even if awake() runs
    // before Instance() has stored it.
    if (instance_ && instance_.get() != this) {
        engine().destroy(&object());  // a second manager removes itself
        return;
    }
    // The ids are copied first because the calls below read them. The large banner and the
    // rectangle derive theirs from the banner id: "abc" gives "abc-large" and "abc-rect".
    const Settings::Ads& ids = unitIds_;
    androidAppId = ids.appId;
    androidBannerUnitId = ids.bannerId;
    bigBannerUnitId = ids.bannerId + "-large";
    androidRectangleUnitId = ids.bannerId + "-rect";
    androidInterstitialUnitId = ids.interstitialId;
    androidRewardedUnitId = ids.rewardedId;
    gameID = ids.videoGameId;
    if (AdService* ads = service()) ads->initialiseVideo(gameID, false);
    InitNetwork();
    RequestInterstitial();
    // The callbacks are set before the request, so that an early answer already finds them.
    takeRewardedVideo();
    RequestRewardedVideo();
}

void AdsManager::onDestroy() {
    // A second manager that removed itself in awake() also ends here; without this test it would
    // clear the reference to the one in use.
    if (instance_.get() != this) return;
    instance_.reset();
    log::info("InterstitialAdTest was destroyed!");
}

void AdsManager::InitNetwork() {
    if (AdService* ads = service()) ads->initialise(androidAppId);
}

void AdsManager::takeRewardedVideo() {
    if (AdService* ads = service()) ads->setRewardedVideoEvents(rewardedVideoEvents());
}

void AdsManager::RequestInterstitial() {
    AdEvents events = printedEvents();
    // The logging callback is copied before `closed` is replaced, and captured by value because
    // `events` is gone by the time the ad closes. Each new request installs the same closing step,
    // so the chain goes on; a failed load does not continue it, and fullScreen() asks again
    // instead.
    auto printClosed = events.closed;
    events.closed = [this, printClosed] {
        printClosed();
        RequestInterstitial();  // the next placement finds a fresh one
    };
    if (AdService* ads = service()) ads->loadInterstitial(androidInterstitialUnitId, events);
}

void AdsManager::RequestRewardedVideo() {
    if (AdService* ads = service()) {
        ads->loadRewardedVideo(androidRewardedUnitId);
        ads->setRewardedVideoEvents(rewardedVideoEvents());
    }
}

// ---- banners ---------------------------------------------------------------------------------

void AdsManager::banner(AdSize size, AdPosition position, const std::string& unitId) {
    AdService* ads = service();
    // Without a service bannerView_ keeps its earlier value, which is 0 until a banner has been
    // created.
    if (!ads) return;
    bannerView_ = ads->createBanner(unitId, size, position, printedEvents());
    ads->loadBanner(bannerView_);
}

void AdsManager::BannerTopLeft() { banner(AdSize::banner(), AdPosition::TopLeft, androidBannerUnitId); }
void AdsManager::BannerTopCenter() { banner(AdSize::banner(), AdPosition::Top, androidBannerUnitId); }
void AdsManager::BannerTopRight() { banner(AdSize::banner(), AdPosition::TopRight, androidBannerUnitId); }
void AdsManager::BannerBottomCenter() {
    banner(AdSize::banner(), AdPosition::Bottom, androidBannerUnitId);
}
void AdsManager::BannerBottomLeft() {
    banner(AdSize::banner(), AdPosition::BottomLeft, androidBannerUnitId);
}
void AdsManager::BannerBottomRight() {
    banner(AdSize::banner(), AdPosition::BottomRight, androidBannerUnitId);
}
void AdsManager::BannerCenterRight() {
    banner(AdSize::mediumRectangle(), AdPosition::BottomRight, androidRectangleUnitId);
}
void AdsManager::BigBanner() { banner(AdSize::largeBanner(), AdPosition::TopLeft, bigBannerUnitId); }

void AdsManager::Hidebanner() {
    if (AdService* ads = service()) ads->hideBanner(bannerView_);
}

// ---- full-screen placements ------------------------------------------------------------------

bool AdsManager::ShowNetworkInterstitial() {
    // False makes fullScreen() go on to its other source. True means the ad was handed over for
    // showing, not that it was watched.
    AdService* ads = service();
    if (!ads || !ads->interstitialLoaded()) return false;
    ads->showInterstitial();
    return true;
}

bool AdsManager::ShowVideoInterstitial() {
    AdService* ads = service();
    if (!ads || !ads->isReady(placements::kVideo)) return false;
    ads->show(placements::kVideo, logVideoResult);
    return true;
}

void AdsManager::fullScreen(Order order) {
    // The || stops at the first source that shows something, so one call shows at most one ad.
    // With VideoFirst, no video ready and an interstitial loaded, the first call gives false, the
    // second shows the interstitial, and the method returns below.
    bool shown = order == Order::NetworkFirst
                     ? ShowNetworkInterstitial() || ShowVideoInterstitial()
                     : ShowVideoInterstitial() || ShowNetworkInterstitial();
    if (shown) return;
    // Nothing is shown in this call any more: the network is initialised again and its callbacks
    // set again for the sake of a later placement.
    InitNetwork();
    takeRewardedVideo();
    // An interstitial that found nothing (no network at start) is asked for again.
    if (AdService* ads = service(); ads && !ads->interstitialLoaded()) RequestInterstitial();
}

// These three try the network's interstitial first; the placements below them start with the video
// service.
void AdsManager::showSuccessAdd() { fullScreen(Order::NetworkFirst); }
void AdsManager::showFailAdd() { fullScreen(Order::NetworkFirst); }
void AdsManager::showSelectionAdd() { fullScreen(Order::NetworkFirst); }
void AdsManager::showMainMenuAdd() { fullScreen(Order::VideoFirst); }
void AdsManager::showPauseAdd() { fullScreen(Order::VideoFirst); }
void AdsManager::showMidScene1Add() { fullScreen(Order::VideoFirst); }
void AdsManager::showMidScene2Add() { fullScreen(Order::VideoFirst); }
void AdsManager::QuitMenuAdd() { fullScreen(Order::VideoFirst); }
void AdsManager::SettingAdd() { fullScreen(Order::VideoFirst); }
void AdsManager::showFinalAdd() { fullScreen(Order::VideoFirst); }
void AdsManager::showStoreSceneAdd() { fullScreen(Order::VideoFirst); }
void AdsManager::showGameplayAdd() { fullScreen(Order::VideoFirst); }

// ---- the network's rewarded video ------------------------------------------------------------

bool AdsManager::IsRewardedAdAvailable() const {
    AdService* ads = service();
    return ads && ads->rewardedVideoLoaded();
}

void AdsManager::ShowRewadedAd() {
    if (IsRewardedAdAvailable()) {
        log::info("************* Available *************");
        // service() needs no null check here, because IsRewardedAdAvailable() is true only when
        // there is a service.
        service()->showRewardedVideo();
        return;
    }
    // The request only prepares a video; the player has to ask again to see it.
    log::info("************* not Available Requesting New One *************");
    RequestRewardedVideo();
}

void AdsManager::TryNetworkInterstitial() {
    // Unlike fullScreen(), this neither falls back to the video service nor requests a new ad on
    // failure.
    if (ShowNetworkInterstitial())
        log::info("ads: an interstitial was shown");
    else
        log::info("ads: no interstitial was available");
}

}  // namespace velkrin
