#pragma once
#include <filesystem>
#include <string>

namespace velkrin {

/// Where the saved game and the settings file live: the command line first, then the XDG
/// folders, then ~/.local/share and ~/.config.
struct DataPaths {
    std::filesystem::path dataDir;
    std::filesystem::path settingsFile;

    static DataPaths resolve(const std::string& dataDirFlag, const std::string& configFlag);
    std::filesystem::path prefsFile() const { return dataDir / "prefs.db"; }
    /// Work kept between runs (sounds, level bakes): deleting it only slows the next start.
    std::filesystem::path cacheFolder() const { return dataDir / "cache"; }
    /// Creates the data folder and checks that it can be written; the message on failure.
    std::string prepare() const;
};

}  // namespace velkrin
