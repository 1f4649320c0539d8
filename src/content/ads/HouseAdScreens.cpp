/*
 * Draws the house ads: a full-screen overlay with a countdown, and small banners kept by id. A
 * full-screen ad starts with openFullScreen, which builds the overlay and frees the pointer, goes
 * on with updateFullScreen calls that pass in the time left, and ends with closeFullScreen, which
 * removes the overlay and puts the pointer back. The caller decides when closing or skipping is
 * allowed, and the buttons just report presses to the service. Overlays and banners draw their
 * cards from one shared counter.
 */
#include "content/ads/HouseAdScreens.h"

#include <cmath>
#include <map>
#include <string>

#include "content/sound/SoundLibrary.h"
#include "content/ui/Theme.h"
#include "content/ui/UiFactory.h"
#include "platform/ads/HouseAdPresenter.h"
#include "platform/ads/HouseAdService.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/input/InputService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace velkrin::content {

namespace {

/// What a house ad advertises.
struct Card {
    const char* headline;
    const char* tagline;
    const char* icon;
    // Ties the ad together: it colours the stripe and the icon, and on the overlay also the call
    // line and the progress bar.
    Color accent;
};

// The order here is the order of rotation. The counter wraps by std::size, so a card can be added
// without touching other code.
constexpr Card kCards[] = {
    {"MISSION 8: THE SIEGE", "Hold the depot until dawn. The horde will not wait.", "star",
     theme::kDanger},
    {"SNIPER RIFLE IN THE SHOP", "One shot, one zombie. Upgrade it for a wider scope.",
     "gun_sniper", theme::kAccent},
    {"SPIN THE FORTUNE WHEEL", "Cash, medals and armor. A free spin every day.", "medal",
     theme::kGood},
};

// Above the scene's UI and its dialogs, below the save-failure notice.
constexpr int kOverlayOrder = 890;
// Above the menu's canvas, below the mission's HUD canvases, so a banner never hides a control.
constexpr int kBannerOrder = 4;

// Anchors are fractions of the canvas with y growing downwards, so {1, 0} is the top right corner.
// A value outside the named positions falls back to the top left.
Vec2 anchorOf(AdPosition position) {
    switch (position) {
    case AdPosition::TopLeft: return {0, 0};
    case AdPosition::Top: return {0.5f, 0};
    case AdPosition::TopRight: return {1, 0};
    case AdPosition::Bottom: return {0.5f, 1};
    case AdPosition::BottomLeft: return {0, 1};
    case AdPosition::BottomRight: return {1, 1};
    }
    return {0, 0};
}

class HouseAdScreens : public HouseAdPresenter {
public:
    HouseAdScreens(Engine& engine, HouseAdService& service) : engine_(engine), service_(service) {}

    void openFullScreen(const FullScreenView& view) override {
        // Must be stored before updateFullScreen runs below, which reads the length and the
        // rewarded flag from it.
        view_ = view;
        buildOverlay(kCards[nextCard_++ % std::size(kCards)]);
        // The pointer is free under the ad, so its buttons can be clicked in a mission too.
        if (auto* input = engine_.service<InputService>()) {
            // Read before it is overwritten, so that closeFullScreen can restore it: a mission
            // gets its captured pointer back, a menu keeps its free one.
            pointerWasReleased_ = input->pointerReleased();
            input->setPointerReleased(true);
        }
        // Fills in the first frame: the full time left, no close button, and a skip button just
        // for rewarded ads.
        updateFullScreen(view.length, false, view.rewarded);
    }

    void updateFullScreen(float secondsLeft, bool canClose, bool canSkip) override {
        if (!overlay_) return;
        // Rounded up, so 4.2 s shows as 5 and the count reaches 0 only when the time is really
        // over.
        int seconds = static_cast<int>(std::ceil(secondsLeft));
        std::string count;
        // A rewarded ad counts down to its reward even if it can already be closed. An ad without
        // a reward shows no text once it can be closed or its time is up.
        if (view_.rewarded && seconds > 0)
            count = "Reward in " + std::to_string(seconds);
        else if (!canClose && seconds > 0)
            count = "Close in " + std::to_string(seconds);
        else if (view_.rewarded)
            count = "Reward earned";
        if (countdown_) countdown_->text = count;
        if (close_) close_->object().setActive(canClose);
        if (skip_) skip_->object().setActive(canSkip);
        if (progress_) {
            // The share of the ad already played: with 4 s left of 10 it is 0.6, a bar 456 wide. A
            // length of zero counts as finished instead of dividing by zero, and the clamp keeps
            // the bar inside its track.
            float done = view_.length > 0 ? 1 - secondsLeft / view_.length : 1;
            progress_->sizeDelta.x = kProgressWidth * std::clamp(done, 0.0f, 1.0f);
        }
    }

    void closeFullScreen() override {
        // A second close stops here, so it can't set the pointer to an outdated state.
        if (!overlay_) return;
        engine_.destroy(overlay_.get());
        overlay_ = nullptr;
        if (auto* input = engine_.service<InputService>()) input->setPointerReleased(pointerWasReleased_);
    }

    void showBanner(int banner, AdSize size, AdPosition position) override {
        Object* root = bannerCanvas();
        Vec2 anchor = anchorOf(position);
        // Pushes the banner 8 units inwards from the edges it touches: BottomRight gives {-8, -8},
        // Top gives {0, 8}. Comparing floats exactly works because anchorOf returns exactly 0, 0.5
        // or 1.
        Vec2 inset{anchor.x == 0 ? 8.0f : anchor.x == 1 ? -8.0f : 0.0f,
                   anchor.y == 0 ? 8.0f : -8.0f};
        Vec2 box{static_cast<float>(size.width), static_cast<float>(size.height)};
        const Card& card = kCards[nextCard_++ % std::size(kCards)];
        Object* panel = &ui().panel("HouseBanner", root, Place::at(anchor, inset, box),
                                    theme::kPanel)->object();
        ui().image("Stripe", panel, Place::at({0, 0.5f}, {0, 0}, {6, box.y}), card.accent);
        ui().text("AdTag", panel, Place::at({1, 0}, {-4, 2}, {30, 14}), "AD",
                  TextStyle::of(11, theme::kTextDim));
        // Boxes from 150 high stack icon, headline and tagline. Lower ones become a strip with the
        // icon beside the headline and no tagline. A 320 by 50 strip gets a 38 icon and a headline
        // 232 wide that starts at 60.
        bool tall = box.y >= 150;
        float icon = tall ? 84 : box.y - 12;
        ui().image("Icon", panel, Place::at(tall ? Vec2{0.5f, 0} : Vec2{0, 0.5f},
                                            tall ? Vec2{0, 14} : Vec2{14, 0}, {icon, icon}),
                   card.accent, card.icon);
        if (tall) {
            ui().text("Headline", panel, Place::at({0.5f, 0}, {0, 104}, {box.x - 20, 30}),
                      card.headline, TextStyle::of(17, theme::kText, HorizontalAlign::Center, true));
            ui().text("Tagline", panel, Place::at({0.5f, 0}, {0, 136}, {box.x - 24, 54}),
                      card.tagline, TextStyle::of(14, theme::kTextDim));
        } else {
            ui().text("Headline", panel, Place::at({0, 0.5f}, {icon + 22, 0}, {box.x - icon - 50, 40}),
                      card.headline,
                      TextStyle::of(16, theme::kText, HorizontalAlign::Left, true));
        }
        banners_[banner] = panel;
    }

    void hideBanner(int banner) override {
        // An unknown id is ignored. The entry is erased even if its panel is already gone, which
        // is why the reference is tested before destroying.
        auto it = banners_.find(banner);
        if (it == banners_.end()) return;
        if (it->second) engine_.destroy(it->second.get());
        banners_.erase(it);
    }

private:
    static constexpr float kProgressWidth = 760;

    UiFactory& ui() {
        // Made on first use, so the factory isn't built until an ad is shown.
        if (!ui_) ui_ = std::make_unique<UiFactory>(engine_);
        return *ui_;
    }

    Object* bannerCanvas() {
        // One canvas serves all banners. It is kept alive across scene loads and built again if
        // the reference has become empty.
        if (!bannerCanvas_) {
            bannerCanvas_ = ui().canvas("HouseBanners", kBannerOrder);
            engine_.keepAlive(bannerCanvas_.get());
        }
        return bannerCanvas_.get();
    }

    // Builds the overlay and fills the references that updateFullScreen writes to. The countdown
    // starts empty and the bar at zero width, so an update has to follow.
    void buildOverlay(const Card& card) {
        Object* root = ui().canvas("HouseAd", kOverlayOrder);
        engine_.keepAlive(root);  // a placement before a scene load outlives the load
        overlay_ = root;
        ui().image("Shade", root, Place::fill(), {0.02f, 0.03f, 0.02f, 0.97f});
        ui().text("Sponsor", root, Place::at({0, 0}, {24, 18}, {400, 28}), "VELKRIN  ·  AD",
                  TextStyle::of(18, theme::kTextDim, HorizontalAlign::Left, true));
        countdown_ = ui().text("Countdown", root, Place::at({1, 0}, {-190, 18}, {260, 40}), "",
                               TextStyle::of(24, theme::kAccent, HorizontalAlign::Right, true));

        Object* cardPanel = &ui().panel("Card", root, Place::centre({760, 380}, {0, 10}),
                                        theme::kPanelLight)->object();
        ui().image("Stripe", cardPanel, Place::at({0.5f, 0}, {0, 0}, {760, 10}), card.accent);
        ui().image("Icon", cardPanel, Place::at({0, 0.5f}, {56, 0}, {200, 200}), card.accent,
                   card.icon);
        ui().text("Headline", cardPanel, Place::at({0, 0}, {290, 100}, {440, 90}), card.headline,
                  TextStyle::of(38, theme::kText, HorizontalAlign::Left, true));
        ui().text("Tagline", cardPanel, Place::at({0, 0}, {290, 200}, {440, 80}), card.tagline,
                  TextStyle::of(22, theme::kTextDim, HorizontalAlign::Left));
        ui().text("Call", cardPanel, Place::at({0, 1}, {290, -40}, {440, 40}), "PLAY NOW",
                  TextStyle::of(26, card.accent, HorizontalAlign::Left, true));

        ui().image("ProgressTrack", root, Place::at({0.5f, 1}, {0, -110}, {kProgressWidth, 8}),
                   theme::kPanel);
        // Anchored at the left, unlike the centred track, so that the bar grows to the right. The
        // offset (1280 - 760) / 2 = 260 lines it up with the track on a canvas 1280 wide.
        Object* fill = &ui().image("Progress", root,
                                   Place::at({0, 1}, {(1280 - kProgressWidth) / 2, -110}, {0, 8}),
                                   card.accent)->object();
        progress_ = fill->getComponent<ui::RectTransform>();

        // Both handlers capture this object, so it has to outlive the overlay's buttons. They
        // leave the overlay open: it goes when closeFullScreen is called.
        close_ = ui().button("AdClose", root, Place::at({1, 0}, {-20, 14}, {150, 50}), "CLOSE",
                             [this] { service_.closePressed(); }, theme::kButton);
        skip_ = ui().button("AdSkip", root, Place::at({1, 1}, {-24, -24}, {300, 56}),
                            "SKIP: NO REWARD", [this] { service_.skipPressed(); }, theme::kPanel);

        // The sound sits on the overlay's root, so it is removed together with the overlay. It
        // loops to cover ads longer than the clip.
        auto* bed = root->addComponent<AudioSource>();
        bed->clip = SoundLibrary::shared().get("music.menu");
        bed->loop = true;
        bed->volume = 0.6f;
        bed->play();
    }

    Engine& engine_;
    HouseAdService& service_;
    std::unique_ptr<UiFactory> ui_;
    FullScreenView view_;
    Ref<Object> overlay_, bannerCanvas_;
    Ref<ui::Text> countdown_;
    Ref<ui::Button> close_, skip_;
    Ref<ui::RectTransform> progress_;
    std::map<int, Ref<Object>> banners_;
    size_t nextCard_ = 0;
    // The pointer state from before the overlay, valid from openFullScreen to closeFullScreen.
    bool pointerWasReleased_ = true;
};

}  // namespace

// The result keeps references to the engine and the service, so both must outlive it.
std::shared_ptr<HouseAdPresenter> makeHouseAdScreens(Engine& engine, HouseAdService& service) {
    return std::make_shared<HouseAdScreens>(engine, service);
}

}  // namespace velkrin::content
