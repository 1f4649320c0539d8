/*
 * Answers ad requests from preset values, with no delay or randomness: a load is settled inside
 * fill itself, and a full-screen ad ends inside present unless it is held open, in which case
 * finish ends it.
 */
#include "platform/ads/ScriptedAdService.h"

#include <algorithm>

namespace velkrin {

void ScriptedAdService::fill(Request& request) {
    if (fills_)
        filled(request);
    else
        notFilled(request, "no fill");
}

void ScriptedAdService::present(FullScreen kind) {
    switch (kind) {
    case FullScreen::Interstitial: shown_.push_back("interstitial"); break;
    case FullScreen::RewardedVideo: shown_.push_back("rewarded"); break;
    case FullScreen::Video: shown_.push_back("video"); break;
    case FullScreen::RewardedPlacement: shown_.push_back("rewardedVideo"); break;
    case FullScreen::None: return;
    }
    // The ad is logged before it ends, so whoever hears the result already finds it in the list.
    if (!holdOpen_) ended(outcome_);
}

void ScriptedAdService::presentBanner(int banner, AdSize, AdPosition) { onScreen_.push_back(banner); }

void ScriptedAdService::removeBanner(int banner) {
    std::erase(onScreen_, banner);
}

}  // namespace velkrin
