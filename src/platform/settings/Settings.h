#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace velkrin {

/// The player's settings file (settings.json). Every value has a default, so a missing
/// file or field means the default; the game never writes this file.
struct Settings {
    /// The time server the daily reward asks; empty: the game runs its own on loopback.
    std::string timeServerUrl;
    struct Ads {
        std::string appId = "velkrin-desktop";
        std::string bannerId = "velkrin-banner";
        std::string interstitialId = "velkrin-interstitial";
        std::string rewardedId = "velkrin-rewarded";
        std::string videoGameId = "velkrin-video";
        float fillRate = 1.0f;    // share of ad requests that get an ad, 0..1
        float loadDelay = 1.5f;   // seconds before a requested ad is ready
    } ads;
    struct Window {
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        bool vsync = true;
    } window;
    /// Network reachability: "auto" asks the system, "online" and "offline" force it.
    std::string network = "auto";
    /// Action name -> key or button name, over the built-in defaults.
    std::map<std::string, std::string> keyBindings;

    /// One problem found while reading a file: a message naming the file and the line or
    /// field. The affected value keeps its default, and the game goes on unless the problem
    /// is `fatal`: the file cannot even be looked for (a loop of links, a folder the player
    /// may not read), so whether the player has settings at all is unknown.
    struct Problem {
        std::string message;
        bool fatal = false;
    };
    /// Reads `file` over the defaults. A missing file is no problem unless the player
    /// `named` it; a folder, a pipe or a device in its place is one (only regular files are
    /// read).
    static Settings load(const std::filesystem::path& file, std::vector<Problem>& problems,
                         bool named = false);
    /// Reads the text of a settings file; `file` names it in the messages.
    static Settings parse(std::string_view text, const std::filesystem::path& file,
                          std::vector<Problem>& problems);
};

}  // namespace velkrin
