#pragma once
#include <functional>
#include <string>

namespace velkrin {
class Object;
class VideoAdsScript;
}  // namespace velkrin

namespace velkrin::content {
class UiFactory;

/// The rewarded videos' windows under `root`: the reward ("RewardAds" over the shade
/// "RewardAds_panal") and "FailedAdds_Panel" for when no video is ready. Built hidden.
void buildRewardAdPanels(UiFactory& ui, Object* root, VideoAdsScript& videos);

/// A reward button's action: the rewarded video of `type` through the `VideoAdsScript` on
/// `holder` (looked up when pressed, so the button may be built first).
std::function<void()> watchVideoFor(Object& holder, std::string type);

}  // namespace velkrin::content
