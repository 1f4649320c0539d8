/*
 * Requests and full-screen ads both run on unscaled frame time. A request queues until its delay
 * has passed, then a random draw decides the reply; an open ad counts up its watched time, which
 * the button handlers check before ending it through `finish`.
 */
#include "platform/ads/HouseAdService.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace velkrin {

void HouseAdService::fill(Request& request) {
    pending_.push_back({request.generation, clock_ + loadDelay_});
}

void HouseAdService::settleLoads() {
    auto due = [this](const Pending& p) { return p.due <= clock_; };
    // Due entries leave the queue before any reply goes out, so a reply that leads to a new
    // request can append to `pending_`.
    std::vector<Pending> ready;
    for (const Pending& p : pending_)
        if (due(p)) ready.push_back(p);
    std::erase_if(pending_, due);
    for (const Pending& p : ready) {
        Request* request = pendingRequest(p.generation);
        if (!request) continue;  // replaced or hidden meanwhile
        // A rate of 1 fills even if the draw is exactly 1.
        if (engine().random().range(0.0f, 1.0f) < fillRate_ || fillRate_ >= 1)
            filled(*request);
        else
            notFilled(*request, "no fill");
    }
}

bool HouseAdService::rewardedOpen() const {
    return openKind() == FullScreen::RewardedVideo || openKind() == FullScreen::RewardedPlacement;
}

float HouseAdService::length() const {
    if (rewardedOpen()) return kRewardedLength;
    return openKind() == FullScreen::Video ? kVideoLength : kInterstitialLength;
}

// `kSkipAfter` equals the interstitial's length, so an interstitial goes from countdown straight
// to close with no skip offered.
float HouseAdService::skipAfter() const { return rewardedOpen() ? 0 : kSkipAfter; }

bool HouseAdService::capped(FullScreen kind) const {
    bool unasked = kind == FullScreen::Interstitial || kind == FullScreen::Video;
    // With a 30 s interval and an ad gone at 100, both kinds are held back until the clock reads
    // 130.
    return unasked && clock_ - lastUnaskedEnded_ < minInterval_;
}

void HouseAdService::present(FullScreen) {
    presenting_ = true;
    watched_ = 0;
    if (presenter_) presenter_->openFullScreen({rewardedOpen(), length(), skipAfter()});
}

void HouseAdService::onAnimate() {
    clock_ += engine().time().unscaledDeltaTime;
    settleLoads();
    if (!presenting_) return;
    watched_ += engine().time().unscaledDeltaTime;
    bool toEnd = watched_ >= length();
    if (presenter_)
        presenter_->updateFullScreen(std::max(0.0f, length() - watched_), toEnd,
                                     !toEnd && watched_ >= skipAfter());
}

void HouseAdService::closePressed() {
    if (presenting_ && watched_ >= length()) finish(AdResult::Finished);
}

void HouseAdService::skipPressed() {
    if (presenting_ && watched_ >= skipAfter()) finish(AdResult::Skipped);
}

// Three seconds into a video this ends it as skipped; a rewarded one ignores the press until its
// 15 s are up.
void HouseAdService::followPressed() {
    if (!presenting_) return;
    bool toEnd = watched_ >= length();
    if (toEnd || !rewardedOpen()) finish(toEnd ? AdResult::Finished : AdResult::Skipped);
}

void HouseAdService::finish(AdResult result) {
    // Cleared first so a further press does nothing; `ended` goes last because the cap still needs
    // the open kind.
    presenting_ = false;
    if (!rewardedOpen()) lastUnaskedEnded_ = clock_;
    if (presenter_) presenter_->closeFullScreen();
    ended(result);
}

void HouseAdService::presentBanner(int banner, AdSize size, AdPosition position) {
    if (presenter_) presenter_->showBanner(banner, size, position);
}

void HouseAdService::removeBanner(int banner) {
    if (presenter_) presenter_->hideBanner(banner);
}

}  // namespace velkrin
