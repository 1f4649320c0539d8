/*
 * Works out where the saved game and the settings file live, a command-line path replacing the
 * default outright, and tries the data folder by writing a small probe file in it.
 */
#include "app/DataPaths.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace velkrin {
namespace fs = std::filesystem;

namespace {
// With XDG_DATA_HOME=/data this gives /data/velkrin. A variable unset or empty falls back to HOME,
// and without HOME to the current folder: ./.local/share/velkrin.
fs::path xdg(const char* variable, const char* fallbackBelowHome) {
    if (const char* v = std::getenv(variable); v && *v) return fs::path(v) / "velkrin";
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / fallbackBelowHome / "velkrin";
}
}  // namespace

DataPaths DataPaths::resolve(const std::string& dataDirFlag, const std::string& configFlag) {
    DataPaths p;
    p.dataDir = dataDirFlag.empty() ? xdg("XDG_DATA_HOME", ".local/share") : fs::path(dataDirFlag);
    p.settingsFile = configFlag.empty() ? xdg("XDG_CONFIG_HOME", ".config") / "settings.json"
                                        : fs::path(configFlag);
    return p;
}

std::string DataPaths::prepare() const {
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec || !fs::is_directory(dataDir, ec))
        return "cannot create the data folder " + dataDir.string() + ": " +
               (ec ? ec.message() : "it is not a folder");
    fs::path probe = dataDir / ".write-test";
    {
        std::ofstream out(probe);
        if (!(out << "ok")) return "cannot write in the data folder " + dataDir.string();
    }
    // The block above has closed the stream by now. A failed removal is ignored, since `ec` is not
    // read again.
    fs::remove(probe, ec);
    return {};
}

}  // namespace velkrin
