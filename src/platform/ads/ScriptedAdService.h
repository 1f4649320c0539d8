#pragma once
#include <string>
#include <vector>

#include "platform/ads/AdService.h"

namespace velkrin {

/// The ad service of headless runs and tests: requests fill at once or not at all, and a
/// full-screen ad ends the way the test says, at once or when the test ends it.
class ScriptedAdService : public AdService {
public:
    using AdService::AdService;

    /// Whether requests made from now on fill (none does until a test says so).
    void setFills(bool fills) { fills_ = fills; }
    /// How full-screen ads end.
    void setOutcome(AdResult outcome) { outcome_ = outcome; }
    /// Keeps full-screen ads open until `finish`.
    void setHoldOpen(bool hold) { holdOpen_ = hold; }
    void finish(AdResult result) { ended(result); }

    /// What was shown, in order: "interstitial", "rewarded", "video", "rewardedVideo".
    const std::vector<std::string>& shown() const { return shown_; }
    /// The banners on screen now.
    const std::vector<int>& bannersOnScreen() const { return onScreen_; }

protected:
    void fill(Request& request) override;
    void present(FullScreen kind) override;
    void presentBanner(int banner, AdSize size, AdPosition position) override;
    void removeBanner(int banner) override;

private:
    bool fills_ = false;
    bool holdOpen_ = false;
    AdResult outcome_ = AdResult::Finished;
    std::vector<std::string> shown_;
    std::vector<int> onScreen_;
};

}  // namespace velkrin
