/*
 * Finds the font files, keeps their bytes and hands out one Font for each style and whole pixel
 * size. Both constructors end in open unless no regular file was located, and the result decides
 * whether get can work at all. Fonts are built on the first request and stay in the map, so the
 * returned pointers are good as long as the cache lives.
 */
#include "platform/text/FontCache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/log/Log.h"

namespace velkrin {
namespace {

// Bigger text draws this raster enlarged: a whole Latin alphabet of it still fits one
// 2048-pixel atlas, and titles that large lose nothing visible.
constexpr int kLargestRaster = 160;

// The order matters, as locate takes the first match: system folders come before the user's own.
// An environment variable that is set but empty counts as unset.
std::vector<std::filesystem::path> fontFolders() {
    std::vector<std::filesystem::path> folders = {
        "/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF", "/usr/share/fonts/dejavu",
        "/usr/share/fonts/dejavu-sans-fonts", "/usr/local/share/fonts"};
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        folders.emplace_back(std::filesystem::path(data) / "fonts");
    if (const char* home = std::getenv("HOME"); home && *home)
        folders.emplace_back(std::filesystem::path(home) / ".local/share/fonts");
    return folders;
}

}  // namespace

// VELKRIN_FONT replaces only the regular style and is returned without checking that the file
// exists; a bad path shows up as a read error in open.
std::optional<std::filesystem::path> FontCache::locate(FontStyle style) {
    if (const char* chosen = std::getenv("VELKRIN_FONT");
        chosen && *chosen && style == FontStyle::Regular)
        return std::filesystem::path(chosen);
    const char* file = style == FontStyle::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    for (const auto& folder : fontFolders()) {
        // The error code keeps a folder that cannot be examined from throwing; the search moves
        // on.
        std::error_code ec;
        if (std::filesystem::is_regular_file(folder / file, ec)) return folder / file;
    }
    return std::nullopt;
}

FontCache::FontCache() {
    auto regular = locate(FontStyle::Regular);
    if (!regular) {
        error_ =
            "no font found: the game draws its text with DejaVu Sans; install the package "
            "fonts-dejavu-core (scripts/install-deps does) or set VELKRIN_FONT to a .ttf file";
        return;
    }
    open(*regular, locate(FontStyle::Bold).value_or(std::filesystem::path()));
}

FontCache::FontCache(const std::filesystem::path& regular, const std::filesystem::path& bold) {
    open(regular, bold);
}

void FontCache::open(const std::filesystem::path& regular, const std::filesystem::path& bold) {
    regular_ = readFontFile(regular);
    if (!regular_) {
        error_ = "cannot read the font file " + regular.string();
        return;
    }
    bold_ = bold.empty() ? nullptr : readFontFile(bold);
    if (!bold.empty() && !bold_) log::warn("cannot read the bold font ", bold.string());
    // Bold falls back to the regular bytes, shared and not copied. An unreadable bold file thus
    // costs a warning, while an unreadable regular file leaves the cache without fonts.
    if (!bold_) bold_ = regular_;
}

Font* FontCache::get(FontStyle style, float pixelSize) {
    if (!regular_) return nullptr;
    // Rounding and clamping come before the lookup so that near sizes share one atlas: 12.4 gives
    // 12, 1 gives 4 and 300 gives 160.
    int size = std::clamp(static_cast<int>(std::lround(pixelSize)), 4, kLargestRaster);
    auto key = std::make_pair(style, size);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    std::string error;
    auto font =
        Font::load(style == FontStyle::Bold ? bold_ : regular_, static_cast<float>(size), error);
    if (!font) {
        log::error("cannot load the font: ", error);
        // Dropping the regular bytes makes available() false and later calls return null at once,
        // so the error is logged once. Fonts built earlier stay in the map, and pointers to them
        // remain valid.
        regular_.reset();
        error_ = error;
        return nullptr;
    }
    return fonts_.emplace(key, std::move(font)).first->second.get();
}

}  // namespace velkrin
