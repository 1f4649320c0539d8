/*
 * Plays a rewarded video and pays out what the player chose before it. The chosen type waits in
 * `PlayerPref::RewardedBonusType` while the video runs, and the result callback reads it back, so
 * it must be set before the video starts. Balances change through a `Wallet` on the preference
 * store; effects on the scene go through the hooks.
 */
#include "ads/VideoAdsScript.h"

#include "ads/AdsManager.h"
#include "platform/ads/AdService.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Text.h"
#include "state/PlayerPref.h"
#include "state/PrefKeys.h"
#include "state/Wallet.h"

namespace velkrin {

namespace {
void call(const std::function<void()>& f) {
    // Calling an empty `std::function` throws, so a hook the scene left unset is skipped.
    if (f) f();
}
}  // namespace

void VideoAdsScript::awake() {
    // An id already set on the component wins over the one from the settings.
    if (gameID.empty()) gameID = AdsManager::unitIds().videoGameId;
    if (AdService* ads = engine().service<AdService>()) ads->initialiseVideo(gameID, false);
}

void VideoAdsScript::ShowRewardedAd(const std::string& type) {
    PlayerPref::RewardedBonusType = type;
    ShowRewardedVideo();
}

// Called directly, this pays whatever type was stored last.
void VideoAdsScript::ShowRewardedVideo() {
    AdService* ads = engine().service<AdService>();
    if (!ads || !ads->isReady(placements::kRewardedVideo)) {
        if (FailedAdds_Panel) FailedAdds_Panel->setActive(true);
        return;
    }
    log::info("Rewarded Adds Working ");
    Ref<VideoAdsScript> self(this);
    ads->show(placements::kRewardedVideo, [self](AdResult result) {
        if (self) self->HandleShowResult(result);  // the scene may have gone meanwhile
    });
}

void VideoAdsScript::HandleShowResult(AdResult result) {
    switch (result) {
    case AdResult::Failed: log::error("The ad failed to be shown."); return;
    case AdResult::Skipped: log::info("The ad was skipped before reaching the end."); return;
    case AdResult::Finished: grant(PlayerPref::RewardedBonusType); return;
    }
}

void VideoAdsScript::grant(const std::string& type) {
    // What the reward changes in the mission (its hooks) is saved with it.
    PreferenceStore::Batch reward(engine().prefs());
    Wallet wallet(engine().prefs());
    if (type == "Cash") {
        // The panel text spells out the amount, so it must change together with `kCashReward`.
        wallet.earn(Balance::Cash, kCashReward);
        showRewardPanel("Cash + 15", "cash");
    } else if (type == "Medal") {
        wallet.earn(Balance::Medals, kMedalReward);
        showRewardPanel("Medal + 3", "medal");
    } else if (type == "Grenade") {
        wallet.earn(Balance::Grenades, 1);
        showRewardPanel("Grenade + 1", "grenade");
    } else if (type == "Armor") {
        wallet.earn(Balance::Armor, 1);
        showRewardPanel("Armor + 1", "armor");
    } else if (type == "Playmode_Health") {
        call(hooks.health);
    } else if (type == "Playmode_Bullet") {
        call(hooks.bullets);
    } else if (type == "Playmode_Grenade") {
        // Paid before the hook runs, so the hook can already show the new count.
        wallet.earn(Balance::Grenades, 1);
        call(hooks.grenade);
    } else if (type == "Playmode_Armor") {
        wallet.earn(Balance::Armor, 1);
        call(hooks.armor);
    } else {
        // An unknown type, the empty one included, pays nothing and refreshes nothing.
        return;
    }
    // `rfind` from position 0 tests the prefix: "Cash" refreshes the menu, "Playmode_Armor" does
    // not.
    if (type.rfind("Playmode_", 0) != 0) call(hooks.menuRefresh);
}

void VideoAdsScript::showRewardPanel(const std::string& text, const char* icon) {
    if (RewardAds_panal) RewardAds_panal->setActive(true);
    if (!RewardAds) return;
    RewardAds->setActive(true);
    if (Object* label = RewardAds->find("RewardText"))
        if (auto* t = label->getComponent<ui::Text>()) t->text = text;
    // Switches the other icons off too, as an earlier reward may have left one on.
    for (const char* name : {"cash", "medal", "grenade", "armor"})
        if (Object* o = RewardAds->find(name)) o->setActive(std::string_view(name) == icon);
}

}  // namespace velkrin
