/*
 * Runs house ads on a clock of unscaled seconds. Each load request waits in a queue until its
 * delay has passed, then a random draw decides whether it fills. An open full-screen ad is timed
 * by the same per-frame update, which tells the presenter which buttons to offer; a button press
 * ends the ad and passes the result to the base class. Without a presenter the timing and results
 * still run, with nothing drawn.
 */
#include "platform/ads/HouseAdService.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace velkrin {

void HouseAdService::fill(Request& request) {
    // Keeps the generation, not the request's address, so a reply to a superseded request finds
    // nothing to answer.
    pending_.push_back({request.generation, clock_ + loadDelay_});
}

void HouseAdService::settleLoads() {
    auto due = [this](const Pending& p) { return p.due <= clock_; };
    std::vector<Pending> ready;
    for (const Pending& p : pending_)
        if (due(p)) ready.push_back(p);
    // Due entries leave the queue before any reply goes out, so a reply that starts another load
    // can append to it without upsetting the loop.
    std::erase_if(pending_, due);
    for (const Pending& p : ready) {
        Request* request = pendingRequest(p.generation);
        if (!request) continue;  // replaced or hidden meanwhile
        // At a rate of 0.25 a draw of 0.1 fills and 0.25 does not; the second test makes a rate of
        // 1 fill whatever is drawn.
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
    return openKind() == FullScreen::Video ? kVideoLength : kCloseAfter;
}

// Reads the kind through openKind(), so the base class must have set it before this call.
void HouseAdService::present(FullScreen) {
    presenting_ = true;
    watched_ = 0;
    if (presenter_) presenter_->openFullScreen({rewardedOpen(), length()});
}

void HouseAdService::onAnimate() {
    clock_ += engine().time().unscaledDeltaTime;
    settleLoads();
    if (!presenting_) return;
    watched_ += engine().time().unscaledDeltaTime;
    bool toEnd = watched_ >= length();
    bool canClose = rewardedOpen() ? toEnd : watched_ >= kCloseAfter;
    if (presenter_)
        presenter_->updateFullScreen(std::max(0.0f, length() - watched_), canClose,
                                     rewardedOpen() && !toEnd);
}

void HouseAdService::closePressed() {
    if (!presenting_) return;
    bool toEnd = watched_ >= length();
    if (rewardedOpen() ? !toEnd : watched_ < kCloseAfter) return;
    // A video closed at 7 s of its 10 counts as skipped; an interstitial is already finished when
    // it can first be closed, at 5 s.
    finish(toEnd ? AdResult::Finished : AdResult::Skipped);
}

void HouseAdService::skipPressed() {
    if (presenting_ && rewardedOpen()) finish(AdResult::Skipped);
}

void HouseAdService::finish(AdResult result) {
    // The flag is cleared and the view closed before the result is reported, so an ad presented in
    // response is not undone here.
    presenting_ = false;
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
