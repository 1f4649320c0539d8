#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velkrin {

/// The command line: velkrin [--headless] [--scene NAME] [--mission N] [--autoplay] ...
struct CliOptions {
    bool headless = false;
    std::string scene;           // empty: the splash scene
    int mission = 0;             // 0: none asked
    bool autoplay = false;
    bool campaign = false;       // the bot plays the whole game, menus included
    bool houseAds = false;       // a headless run shows house ads as a played game does
    int frames = -1;             // -1: until the game quits
    double fixedDt = -1;         // -1: the engine's default physics step
    std::string screenshot;
    std::string inputScript;     // a file of scripted input, run against the game clock
    std::string dumpUi;          // where the visible UI is written when the run ends
    uint64_t seed = 0;
    bool seedGiven = false;
    std::string dataDir;
    std::string config;
    std::string logLevel = "info";
    bool stats = false;          // print the run's frame, draw and memory figures at its end
    bool help = false;
    bool version = false;

    /// Parses the arguments after the program name; on failure returns the message.
    static std::optional<std::string> parse(const std::vector<std::string>& args,
                                            CliOptions& out);
    static std::string usage();
};

}  // namespace velkrin
