#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ads/AdTypes.h"
#include "platform/core/EngineService.h"
#include "platform/core/Ref.h"

namespace velkrin {

class AudioSource;

/// The ad services the game talks to: an ad network (banners, interstitials, a rewarded
/// video) and a video service (placements of full-screen videos with a result). This class
/// keeps what is loaded and who is told what; an implementation decides whether and when a
/// request fills and how a full-screen ad looks and ends.
///
/// A full-screen ad opens at the end of the frame it is asked for, so whatever the caller
/// does to the time scale in the same frame is kept: the world stands still and falls
/// silent under the ad, whatever the game or a scene load sets meanwhile, and gets its own
/// time scale and sounds back when it closes.
class AdService : public EngineService {
public:
    using EngineService::EngineService;

    // ---- the ad network ----
    void initialise(const std::string& appId);
    const std::string& appId() const { return appId_; }
    /// The player's answer on whether ads may be chosen to suit them. House ads use no
    /// identifier of the device either way.
    void setConsent(bool personalised) { consent_ = personalised; }
    bool consent() const { return consent_; }
    /// A new banner; it shows once loaded, until hidden.
    int createBanner(const std::string& unitId, AdSize size, AdPosition position, AdEvents events);
    void loadBanner(int banner);
    void hideBanner(int banner);
    /// Replaces the interstitial with a new one for the unit and loads it.
    void loadInterstitial(const std::string& unitId, AdEvents events);
    /// Loaded, and not held back by the service's frequency cap.
    bool interstitialLoaded() const;
    void showInterstitial();
    /// Loads the rewarded video; `setRewardedVideoEvents` replaces its callbacks.
    void loadRewardedVideo(const std::string& unitId);
    void setRewardedVideoEvents(AdEvents events) { rewarded_.events = std::move(events); }
    bool rewardedVideoLoaded() const { return rewarded_.ready; }
    void showRewardedVideo();

    // ---- the video service ----
    /// Starts the service; its placements load by themselves and again after each show.
    void initialiseVideo(const std::string& gameId, bool testMode);
    const std::string& videoGameId() const { return gameId_; }
    bool isReady(const std::string& placement) const;
    /// Shows a placement; `result` hears how it ended (failed at once when not ready).
    void show(const std::string& placement, std::function<void(AdResult)> result);

    /// Whether a full-screen ad covers the game (or opens at the end of this frame).
    bool showingFullScreen() const { return open_ != FullScreen::None; }

    void onEndOfFrame() override;

protected:
    enum class FullScreen { None, Interstitial, RewardedVideo, Video, RewardedPlacement };

    struct Request {
        std::string unitId;
        AdEvents events;
        bool loading = false;
        bool ready = false;
        int generation = 0;  // a reply to an older request of the same object is dropped
    };

    /// Starts filling a request; call `filled` or `notFilled` for it now or later.
    virtual void fill(Request& request) = 0;
    /// Opens the full-screen ad; call `ended` when it has gone.
    virtual void present(FullScreen kind) = 0;
    virtual void presentBanner(int banner, AdSize size, AdPosition position) {
        (void)banner, (void)size, (void)position;
    }
    virtual void removeBanner(int banner) { (void)banner; }
    /// Whether the service holds a loaded full-screen ad of this kind back for now (a
    /// frequency cap); it answers "not ready" meanwhile.
    virtual bool capped(FullScreen kind) const {
        (void)kind;
        return false;
    }

    void filled(Request& request);
    void notFilled(Request& request, const std::string& message);
    /// The open full-screen ad has gone: `Finished` when watched to its end.
    void ended(AdResult result);
    FullScreen openKind() const { return open_; }
    /// Finds a live request by the generation it was started with (null when superseded).
    Request* pendingRequest(int generation);

private:
    struct Banner {
        Request request;
        AdSize size;
        AdPosition position = AdPosition::Top;
        bool hidden = false;
    };

    void startLoad(Request& request);
    void open(FullScreen kind, Request& request);
    static FullScreen kindOf(const std::string& placementName);
    Request* placement(const std::string& name);
    const Request* placement(const std::string& name) const;

    std::string appId_, gameId_;
    bool consent_ = false;
    Request interstitial_, rewarded_, videoPlacement_, rewardedPlacement_;
    std::map<int, Banner> banners_;
    int nextBanner_ = 1;
    int nextGeneration_ = 1;

    FullScreen open_ = FullScreen::None;
    bool presented_ = false;
    Request* openRequest_ = nullptr;
    std::function<void(AdResult)> openResult_;
    std::vector<Ref<AudioSource>> hushed_;  // the sounds the ad paused
};

}  // namespace velkrin
