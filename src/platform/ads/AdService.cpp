/*
 * Keeps the state of banners, interstitials and rewarded ads, while loading and presenting go
 * through fill, present and presentBanner. A load ends in filled or notFilled. Showing a
 * full-screen ad only records it; the end of the frame freezes the game and presents it, and ended
 * undoes the freeze and reports the outcome. One full-screen ad can be open at a time.
 */
#include "platform/ads/AdService.h"

#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/os/Network.h"

namespace velkrin {

namespace {
// Event handlers are optional, and calling an empty std::function would throw.
void call(const std::function<void()>& f) {
    if (f) f();
}
}  // namespace

void AdService::initialise(const std::string& appId) { appId_ = appId; }

int AdService::createBanner(const std::string& unitId, AdSize size, AdPosition position,
                            AdEvents events) {
    int id = nextBanner_++;
    Banner& b = banners_[id];
    b.request.unitId = unitId;
    b.request.events = std::move(events);
    b.size = size;
    b.position = position;
    return id;
}

void AdService::loadBanner(int banner) {
    auto it = banners_.find(banner);
    if (it != banners_.end()) startLoad(it->second.request);
}

void AdService::hideBanner(int banner) {
    auto it = banners_.find(banner);
    if (it == banners_.end()) return;
    removeBanner(banner);
    banners_.erase(it);  // a hidden banner is never shown again; its late reply is dropped
}

void AdService::loadInterstitial(const std::string& unitId, AdEvents events) {
    interstitial_.unitId = unitId;
    interstitial_.events = std::move(events);
    interstitial_.ready = false;
    startLoad(interstitial_);
}

bool AdService::interstitialLoaded() const {
    return interstitial_.ready && !capped(FullScreen::Interstitial);
}

void AdService::showInterstitial() {
    if (interstitialLoaded()) open(FullScreen::Interstitial, interstitial_);
}

void AdService::loadRewardedVideo(const std::string& unitId) {
    // A video already loaded is kept rather than fetched again.
    if (rewarded_.ready) return;
    rewarded_.unitId = unitId;
    startLoad(rewarded_);
}

void AdService::showRewardedVideo() {
    if (rewarded_.ready) open(FullScreen::RewardedVideo, rewarded_);
}

void AdService::initialiseVideo(const std::string& gameId, bool testMode) {
    (void)testMode;  // no service of ours tells test ads apart
    // The placements can't be looked up by name while this id is empty.
    gameId_ = gameId;
    videoPlacement_.unitId = placements::kVideo;
    rewardedPlacement_.unitId = placements::kRewardedVideo;
    // Starting again refills the placements that found nothing (the network came back).
    for (Request* p : {&videoPlacement_, &rewardedPlacement_})
        if (!p->ready && !p->loading) startLoad(*p);
}

bool AdService::isReady(const std::string& name) const {
    const Request* p = placement(name);
    return p && p->ready && !capped(kindOf(name));
}

void AdService::show(const std::string& name, std::function<void(AdResult)> result) {
    Request* p = placement(name);
    // isReady is also false for an unknown name, so p is not null past this check. A refusal is
    // reported at once, before show returns.
    if (!isReady(name) || showingFullScreen()) {
        if (result) result(AdResult::Failed);
        return;
    }
    openResult_ = std::move(result);
    open(kindOf(name), *p);
}

AdService::FullScreen AdService::kindOf(const std::string& placementName) {
    return placementName == placements::kVideo ? FullScreen::Video : FullScreen::RewardedPlacement;
}

// Keeps a pointer to the request, which must stay in place until ended; the full-screen requests
// are members, so it does. A second ad is ignored while one is open.
void AdService::open(FullScreen kind, Request& request) {
    if (showingFullScreen()) return;
    open_ = kind;
    openRequest_ = &request;
    presented_ = false;
}

// Presents a recorded ad once: presented_ stops later frames from freezing time and announcing it
// again.
void AdService::onEndOfFrame() {
    if (!showingFullScreen() || presented_) return;
    // The world stands still under the ad, whatever the game or a scene load sets
    // meanwhile; the game's own time scale (this frame's, or one set later) comes back
    // when the ad closes.
    presented_ = true;
    engine().time().holdStill();
    if (auto* audio = engine().findService<AudioService>()) hushed_ = audio->pausePlaying();
    // A filled ad is used up by showing it, so another load is needed before the next.
    openRequest_->ready = false;
    call(openRequest_->events.opening);
    call(openRequest_->events.started);
    present(open_);
}

void AdService::ended(AdResult result) {
    if (!showingFullScreen()) return;
    Request& request = *openRequest_;
    FullScreen kind = open_;
    // The open ad is cleared before any handler runs, so a repeated ended does nothing and a
    // handler finds no ad open. The request and kind are copied out first because they are still
    // needed below.
    open_ = FullScreen::None;
    openRequest_ = nullptr;
    engine().time().letGo();
    for (const Ref<AudioSource>& source : hushed_)
        if (source) source->unPause();
    hushed_.clear();
    // The reward is given only for a video watched to its end, and before the closed event.
    if (result == AdResult::Finished && kind == FullScreen::RewardedVideo)
        call(request.events.rewarded);
    call(request.events.closed);
    if (kind == FullScreen::Video || kind == FullScreen::RewardedPlacement) {
        startLoad(request);  // the video service refills its placements by itself
        // The callback is moved out and the member emptied before the call, so a callback that
        // shows another ad can store its own result without it being wiped.
        auto done = std::move(openResult_);
        openResult_ = nullptr;
        if (done) done(result);
    }
}

void AdService::startLoad(Request& request) {
    request.ready = false;
    request.loading = true;
    // Each load gets a fresh number, so a late reply to a replaced load is recognised: if load 7
    // was replaced by load 8, pendingRequest(7) finds nothing.
    request.generation = nextGeneration_++;
    if (!Network::reachable()) {
        // Offline, the failure handler runs before the load call returns.
        notFilled(request, "no network connection");
        return;
    }
    fill(request);
}

void AdService::filled(Request& request) {
    request.loading = false;
    request.ready = true;
    // A banner goes up as soon as it is filled, whereas full-screen ads wait to be shown. The
    // request is matched to its banner by address.
    for (auto& [id, banner] : banners_)
        if (&banner.request == &request) presentBanner(id, banner.size, banner.position);
    call(request.events.loaded);
}

void AdService::notFilled(Request& request, const std::string& message) {
    request.loading = false;
    request.ready = false;
    if (request.events.failedToLoad) request.events.failedToLoad(message);
}

// Finds the request still waiting for this load. Null means the load was replaced, already
// answered, or belonged to a banner since erased.
AdService::Request* AdService::pendingRequest(int generation) {
    for (Request* r : {&interstitial_, &rewarded_, &videoPlacement_, &rewardedPlacement_})
        if (r->loading && r->generation == generation) return r;
    for (auto& [id, banner] : banners_)
        if (banner.request.loading && banner.request.generation == generation)
            return &banner.request;
    return nullptr;
}

AdService::Request* AdService::placement(const std::string& name) {
    if (gameId_.empty()) return nullptr;
    if (name == placements::kVideo) return &videoPlacement_;
    if (name == placements::kRewardedVideo) return &rewardedPlacement_;
    return nullptr;
}

const AdService::Request* AdService::placement(const std::string& name) const {
    // Casting const away changes nothing here: the other overload only picks which member to point
    // to.
    return const_cast<AdService*>(this)->placement(name);
}

}  // namespace velkrin
