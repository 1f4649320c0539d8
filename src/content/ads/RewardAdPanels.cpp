/*
 * Builds the hidden windows for rewarded videos and the button action that asks for one.
 * buildRewardAdPanels creates the shade, the reward window and the failure window, then hands them
 * to the video script, which has to be given them before it can show any.
 */
#include "content/ads/RewardAdPanels.h"

#include "ads/VideoAdsScript.h"
#include "content/ui/Theme.h"
#include "content/ui/UiFactory.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"

namespace velkrin::content {

namespace {

// Makes the frame both windows share and returns it inactive. Content added afterwards stays
// hidden until the window is activated.
Object* window(UiFactory& ui, Object* parent, const char* name, const char* title,
               const Color& accent) {
    Object* box = &ui.panel(name, parent, Place::centre({480, 260}), theme::kPanel)->object();
    ui.image("Stripe", box, Place::at({0.5f, 0}, {0, 0}, {480, 8}), accent);
    ui.text("Title", box, Place::at({0.5f, 0}, {0, 24}, {440, 44}), title,
            TextStyle::of(30, accent, HorizontalAlign::Center, true));
    box->setActive(false);
    return box;
}

}  // namespace

void buildRewardAdPanels(UiFactory& ui, Object* root, VideoAdsScript& videos) {
    Object* shade = &ui.image("RewardAds_panal", root, Place::fill(), theme::kShade)->object();
    shade->setActive(false);
    Object* reward = window(ui, root, "RewardAds", "REWARD", theme::kGood);
    // The four icons lie on the same spot, and each object is named after its picture, which tells
    // them apart.
    for (const char* icon : {"cash", "medal", "grenade", "armor"})
        ui.image(icon, reward, Place::at({0.5f, 0}, {-110, 86}, {72, 72}), theme::kAccent, icon);
    ui.text("RewardText", reward, Place::at({0.5f, 0}, {50, 86}, {260, 72}), "",
            TextStyle::of(34, theme::kText, HorizontalAlign::Left, true));
    // The handler runs long after this function returns, so it holds references it can test
    // instead of raw pointers.
    Ref<Object> shadeRef(shade), rewardRef(reward);
    ui.button("RewardOk", reward, Place::at({0.5f, 1}, {0, -24}, {200, 56}), "OK",
              [shadeRef, rewardRef] {
                  if (shadeRef) shadeRef->setActive(false);
                  if (rewardRef) rewardRef->setActive(false);
              },
              theme::kAccent);

    Object* failed = window(ui, root, "FailedAdds_Panel", "NO VIDEO RIGHT NOW", theme::kDanger);
    ui.text("Text", failed, Place::at({0.5f, 0}, {0, 84}, {420, 70}),
            "No video is ready. Check your connection and try again in a moment.",
            TextStyle::of(20, theme::kTextDim));
    Ref<Object> failedRef(failed);
    ui.button("FailedOk", failed, Place::at({0.5f, 1}, {0, -24}, {200, 56}), "OK",
              [failedRef] {
                  if (failedRef) failedRef->setActive(false);
              },
              theme::kButton);

    videos.RewardAds = reward;
    videos.RewardAds_panal = shade;
    videos.FailedAdds_Panel = failed;
}

std::function<void()> watchVideoFor(Object& holder, std::string type) {
    // If the holder is gone or has no video script when the button is pressed, the press does
    // nothing. The type is moved into the handler, so the caller's string need not live on.
    Ref<Object> target(&holder);
    return [target, type = std::move(type)] {
        if (auto* videos = target ? target->getComponent<VideoAdsScript>() : nullptr)
            videos->ShowRewardedAd(type);
    };
}

}  // namespace velkrin::content
