/*
 * Builds and updates the widgets of the house ads for the ad service. Banners live on one canvas
 * that is kept across scene loads, while a full-screen ad gets a canvas of its own that is
 * destroyed when it closes. The service drives the countdown through `updateFullScreen`, and
 * button and key presses go back to it as close, skip or follow calls. Both kinds of ad draw their
 * cards from the same rotating counter.
 */
#include "content/ads/HouseAdScreens.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <string>

#include "content/ads/AdCallThrough.h"
#include "content/ads/AdOverlayKeys.h"
#include "content/ads/BannerPlacement.h"
#include "content/data/MissionTable.h"
#include "content/sound/SoundLibrary.h"
#include "content/ui/Theme.h"
#include "content/ui/UiFactory.h"
#include "platform/ads/HouseAdPresenter.h"
#include "platform/ads/HouseAdService.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/data/DataFile.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/input/InputService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/AllMissionInfo.h"
#include "state/PrefKeys.h"

namespace velkrin::content {

namespace {

/// What a house ad advertises, and the menu's button that opens it.
struct Card {
    std::string headline;
    std::string tagline;
    const char* icon;
    Color accent;
    // One of the menu paths below, handed on to `AdCallThrough::open` when the ad is followed.
    const char* opens;
};

constexpr const char* kLevelMap = "MenuCanvas/MainMenu/Buttons/Play";
constexpr const char* kShop = "MenuCanvas/MainMenu/Buttons/Shop";
constexpr const char* kWheel = "MenuCanvas/MainMenu/Extras/Wheel";
// Must match the cases in `nextCard`: a card added there without raising this would never come up.
constexpr int kCardCount = 3;

// Above the scene's UI and its dialogs, below the save-failure notice.
constexpr int kOverlayOrder = 890;
// Above the menu's canvas, below the mission's HUD canvases.
constexpr int kBannerOrder = 4;

std::string upper(std::string text) {
    // `std::toupper` is undefined for negative values other than EOF, so a char that may be signed
    // goes through unsigned char first.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Gives the corner as shares of the screen, with y running downwards: `BottomRight` is {1, 1}.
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
        // Stored before the overlay is built, because the skip button's caption depends on
        // `view_.rewarded`.
        view_ = view;
        buildOverlay(nextCard());
        // The pointer is free under the ad and the game hears none of the player's input,
        // whatever the scene under it does or a scene load brings, until the ad has gone.
        if (auto* input = engine_.service<InputService>()) {
            input->holdPointer();
            input->setGameInputSuspended(true);
        }
        // Sets the countdown and button states before the service's first update. Close starts
        // hidden, and skip shows at once only for a rewarded video whose `skipAfter` is zero or
        // less.
        updateFullScreen(view.length, false, view.rewarded && view.skipAfter <= 0);
    }

    void updateFullScreen(float secondsLeft, bool canClose, bool canSkip) override {
        // An update that comes when no overlay is up changes nothing, not even the flags the keys
        // go by.
        if (!overlay_) return;
        canClose_ = canClose;
        canSkip_ = canSkip;
        const float watched = view_.length - secondsLeft;
        // Rounds up, so a count shows 1 until its time has run out: 12.4 seconds left reads as 13.
        auto whole = [](float s) { return std::to_string(static_cast<int>(std::ceil(s))); };
        std::string count;
        // An interstitial that can be closed or skipped shows no count. Before that it counts to
        // the skip, or to the close if `skipAfter` is not shorter than the ad. With `skipAfter` 5
        // and 2.3 seconds watched it reads "Skip in 3".
        if (view_.rewarded)
            count = canClose ? "Reward earned" : "Reward in " + whole(secondsLeft);
        else if (!canClose && !canSkip)
            count = (view_.skipAfter < view_.length ? "Skip in " + whole(view_.skipAfter - watched)
                                                    : "Close in " + whole(secondsLeft));
        if (countdown_) countdown_->text = count;
        if (close_) close_->object().setActive(canClose);
        if (skip_) skip_->object().setActive(canSkip);
        // A rewarded video is left for its call once the reward is earned, never before.
        if (call_) call_->object().setActive(!view_.rewarded || canClose);
        if (progress_) {
            // A view without length counts as done, which also avoids a division by zero. With 12
            // of 30 seconds left the share is 0.6 and the bar 456 wide; the clamp holds it inside
            // the track if the time left runs out of range.
            float done = view_.length > 0 ? watched / view_.length : 1;
            progress_->sizeDelta.x = kProgressWidth * std::clamp(done, 0.0f, 1.0f);
        }
    }

    void closeFullScreen() override {
        // A second close stops here, so the pointer hold and the input suspension are not released
        // twice for one ad.
        if (!overlay_) return;
        engine_.destroy(overlay_.get());
        overlay_ = nullptr;
        if (auto* input = engine_.service<InputService>()) {
            input->setGameInputSuspended(false);
            input->letGoPointer();
        }
    }

    void showBanner(int banner, AdSize size, AdPosition position) override {
        // Comes first because it also creates `placement_`, which is used at the end.
        Object* root = bannerCanvas();
        Vec2 anchor = anchorOf(position);
        Vec2 box{static_cast<float>(size.width), static_cast<float>(size.height)};
        const Card card = nextCard();
        // Starts at the corner with no offset; `placement_` works out the real one.
        Object* panel = &ui().panel("HouseBanner", root, Place::at(anchor, {0, 0}, box),
                                    theme::kPanel)->object();
        ui().image("Stripe", panel, Place::at({0, 0.5f}, {0, 0}, {6, box.y}), card.accent);
        ui().text("AdTag", panel, Place::at({1, 0}, {-4, 2}, {30, 14}), "AD",
                  TextStyle::of(11, theme::kTextDim));
        // From a height of 150 the icon stands above the headline and tagline. A lower banner puts
        // the icon on the left and has no tagline: at 320 x 50 the icon is 38, and the headline
        // starts at 60 and is 232 wide.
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
        placement_->add(*panel->getComponent<ui::RectTransform>(), anchor);
        placement_->lateUpdate();  // placed before it is first drawn
        // Kept under the caller's number, by which `hideBanner` finds it.
        banners_[banner] = panel;
    }

    void hideBanner(int banner) override {
        auto it = banners_.find(banner);
        if (it == banners_.end()) return;
        // The panel may be gone already, and then only the entry is erased. `BannerPlacement`
        // needs no call, as it drops dead banners itself on its next pass.
        if (it->second) engine_.destroy(it->second.get());
        banners_.erase(it);
    }

private:
    static constexpr float kProgressWidth = 760;

    UiFactory& ui() {
        if (!ui_) ui_ = std::make_unique<UiFactory>(engine_);
        return *ui_;
    }

    Object* bannerCanvas() {
        // Made on first use, and again if the canvas has gone. The placement and the call-through
        // are its components, so all three are set together.
        if (!bannerCanvas_) {
            bannerCanvas_ = ui().canvas("HouseBanners", kBannerOrder);
            engine_.keepAlive(bannerCanvas_.get());
            placement_ = bannerCanvas_->addComponent<BannerPlacement>();
            // Makes the placement ignore the full-screen ad's canvas, whose contents would
            // otherwise count as obstacles.
            placement_->overlayOrder = kOverlayOrder;
            callThrough_ = bannerCanvas_->addComponent<AdCallThrough>();
        }
        return bannerCanvas_.get();
    }

    /// The cards in turn: the highest mission open on the level map, a gun of the shop and
    /// the fortune wheel, in the words the game uses for them.
    Card nextCard() {
        // Counts up on every call, by a banner or a full-screen ad alike: 0 gives the mission, 1
        // the shop, 2 the wheel, 3 the mission again.
        switch (nextCard_++ % kCardCount) {
        case 0: {
            // The table is read once, for the first mission card. A failed read is not repeated,
            // since `missions_` is set by then.
            if (!missions_) {
                missions_ = std::make_unique<AllMissionInfo>();
                try {
                    loadMissionTable(missionTableFile(), *missions_);
                } catch (const DataError&) {
                    missions_->TotalKillInMission.clear();  // the game has said so at start
                }
            }
            // The saved level is held within the table. `std::clamp` needs a lower bound no
            // greater than the upper, so `std::max` turns a mission count of 0 into the range 1 to
            // 1.
            int open = std::clamp(engine_.prefs().getInt(keys::kTotalUnlockLevels, 1), 1,
                                  std::max(1, missions_->missionCount()));
            // Without a mission to name, the card speaks of the level map in general and opens the
            // same button.
            if (!missions_->hasMission(open))
                return {"THE LEVEL MAP", "Every mission of the outbreak, one after another.",
                        "star", theme::kDanger, kLevelMap};
            // Missions count from 1 and the lists from 0: mission 3 is read at index 2.
            size_t at = static_cast<size_t>(open - 1);
            return {"MISSION " + std::to_string(open) + ": " + upper(missions_->MissionName[at]),
                    missions_->MissionTask[at] + ".", "star", theme::kDanger, kLevelMap};
        }
        case 1:
            return {"SHOTGUN IN THE SHOP", "Heavy damage up close. Upgrade its range, damage and accuracy.",
                    "gun_shotgun", theme::kAccent, kShop};
        default:
            return {"SPIN THE FORTUNE WHEEL",
                    "Cash, medals, grenades and armor. A free spin every four hours.", "medal",
                    theme::kGood, kWheel};
        }
    }

    void buildOverlay(const Card& card) {
        Object* root = ui().canvas("HouseAd", kOverlayOrder);
        engine_.keepAlive(root);  // a placement before a scene load outlives the load
        overlay_ = root;
        bannerCanvas();  // its call opens through the banners' canvas, which outlives loads
        ui().image("Shade", root, Place::fill(), {0.02f, 0.03f, 0.02f, 0.97f});
        ui().text("Sponsor", root, Place::at({0, 0}, {24, 18}, {400, 28}), "VELKRIN  ·  AD",
                  TextStyle::of(18, theme::kTextDim, HorizontalAlign::Left, true));
        // Empty until `updateFullScreen` writes the count.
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
        // The action keeps its own copy of the path, because `card` is gone once the overlay is
        // built. Like the other actions here it also holds `this`, so the presenter has to outlive
        // the overlay.
        call_ = ui().button("Call", cardPanel, Place::at({0, 1}, {290, -26}, {220, 56}), "PLAY NOW",
                            [this, opens = std::string(card.opens)] { callPressed(opens); },
                            card.accent);

        Object* track = &ui().image("ProgressTrack", root,
                                    Place::at({0.5f, 1}, {0, -110}, {kProgressWidth, 8}),
                                    theme::kPanel)->object();
        // Starts with no width and is anchored to the left of the track, so `updateFullScreen`
        // fills the bar to the right by changing `sizeDelta.x` alone.
        Object* fill = &ui().image("Progress", track, Place::at({0, 0.5f}, {0, 0}, {0, 8}),
                                   card.accent)->object();
        progress_ = fill->getComponent<ui::RectTransform>();

        close_ = ui().button("AdClose", root, Place::at({1, 0}, {-20, 14}, {150, 50}), "CLOSE",
                             [this] { service_.closePressed(); }, theme::kButton);
        skip_ = ui().button("AdSkip", root, Place::at({1, 1}, {-24, -24}, {300, 56}),
                            view_.rewarded ? "SKIP: NO REWARD" : "SKIP AD",
                            [this] { service_.skipPressed(); }, theme::kPanel);
        // Sits on the overlay's root, so it stops listening when the ad is destroyed.
        root->addComponent<AdOverlayKeys>()->press = [this] { leaveByKey(); };

        // Also on the root, so the music ends with the ad; it loops because the ad may stay up
        // longer than the clip lasts.
        auto* bed = root->addComponent<AudioSource>();
        bed->clip = SoundLibrary::shared().get("music.menu");
        bed->loop = true;
        bed->volume = 0.6f;
        bed->play();
    }

    /// A key leaves the ad by its close, else by an interstitial's skip; a rewarded video's
    /// skip, which forfeits the reward, takes a press of its own button.
    void leaveByKey() {
        // Goes by the flags of the last update, the same ones that show the buttons. While neither
        // way out is open, the key does nothing.
        if (canClose_)
            service_.closePressed();
        else if (canSkip_ && !view_.rewarded)
            service_.skipPressed();
    }

    /// The player follows the ad: it ends, and what it promotes opens.
    void callPressed(const std::string& opens) {
        // Comes before `followPressed`, because `opens` refers to the string inside the button's
        // action, and that is destroyed with the button once the ad closes.
        if (callThrough_) callThrough_->open(opens);
        service_.followPressed();
    }

    Engine& engine_;
    HouseAdService& service_;
    std::unique_ptr<UiFactory> ui_;
    std::unique_ptr<AllMissionInfo> missions_;
    FullScreenView view_;
    // The engine's objects are held by `Ref` and tested before use, as they can be destroyed while
    // the presenter lives on.
    Ref<Object> overlay_, bannerCanvas_;
    Ref<BannerPlacement> placement_;
    Ref<AdCallThrough> callThrough_;
    Ref<ui::Text> countdown_;
    Ref<ui::Button> close_, skip_, call_;
    Ref<ui::RectTransform> progress_;
    std::map<int, Ref<Object>> banners_;
    // Grows without being reset; `nextCard` takes the remainder.
    size_t nextCard_ = 0;
    // What the last update allowed, kept for `leaveByKey`.
    bool canClose_ = false, canSkip_ = false;
};

}  // namespace

// The presenter keeps references to both arguments, so the engine and the service must outlive it.
std::shared_ptr<HouseAdPresenter> makeHouseAdScreens(Engine& engine, HouseAdService& service) {
    return std::make_shared<HouseAdScreens>(engine, service);
}

}  // namespace velkrin::content
