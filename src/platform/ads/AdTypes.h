#pragma once
#include <functional>
#include <string>

namespace velkrin {

/// A banner's size in device-independent points.
struct AdSize {
    int width = 320;
    int height = 50;
    static constexpr AdSize banner() { return {320, 50}; }
    static constexpr AdSize mediumRectangle() { return {300, 250}; }
    static constexpr AdSize largeBanner() { return {250, 200}; }
};

/// The screen corner or edge a banner is pinned to.
enum class AdPosition { TopLeft, Top, TopRight, Bottom, BottomLeft, BottomRight };

/// How a full-screen video of the video service ended.
enum class AdResult { Finished, Skipped, Failed };

/// The callbacks an ad object reports through; any may be empty.
struct AdEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opening;
    std::function<void()> started;
    std::function<void()> closed;
    std::function<void()> leftApplication;
    std::function<void()> rewarded;
};

/// The video service's placements the game shows.
namespace placements {
inline constexpr const char* kVideo = "video";
inline constexpr const char* kRewardedVideo = "rewardedVideo";
}  // namespace placements

}  // namespace velkrin
