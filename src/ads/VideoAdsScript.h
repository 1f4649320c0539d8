#pragma once
#include <functional>
#include <string>

#include "platform/ads/AdTypes.h"
#include "platform/core/Behaviour.h"

namespace velkrin {

/// The rewarded videos that pay out game rewards, bound to the reward buttons of the menu
/// and the mission. A video watched to its end grants the reward of its type; a skipped or
/// failed one grants nothing, and with no video ready `FailedAdds_Panel` is shown.
///
/// Reward types: "Cash" (+15 cash), "Medal" (+3), "Grenade" (+1), "Armor" (+1) in the menu,
/// and "Playmode_Health", "Playmode_Bullet", "Playmode_Grenade", "Playmode_Armor" in a
/// mission, where the scene hands over what the mission does with them.
class VideoAdsScript : public Behaviour {
public:
    static constexpr int kCashReward = 15;
    static constexpr int kMedalReward = 3;

    std::string gameID;
    /// The reward panel, with a text "RewardText" and icons "cash", "medal", "grenade", "armor".
    Ref<Object> RewardAds;
    Ref<Object> RewardAds_panal;
    Ref<Object> FailedAdds_Panel;

    /// What the scene does after a reward: the menu rewrites its balances (`ResetDoler`);
    /// the mission heals, adds rounds, shows the new grenade or armor count.
    struct Hooks {
        std::function<void()> menuRefresh;
        std::function<void()> health;
        std::function<void()> bullets;
        std::function<void()> grenade;
        std::function<void()> armor;
    } hooks;

    void awake() override;

    /// Bound to the reward buttons: remembers the type and shows the rewarded video.
    void ShowRewardedAd(const std::string& type);
    void ShowRewardedVideo();
    /// How the video ended: a finished one grants `PlayerPref::RewardedBonusType`.
    void HandleShowResult(AdResult result);

private:
    void grant(const std::string& type);
    void showRewardPanel(const std::string& text, const char* icon);
};

}  // namespace velkrin
