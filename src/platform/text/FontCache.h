#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/text/Font.h"

namespace velkrin {

enum class FontStyle { Regular, Bold };

/// The game's TrueType fonts, found once and rasterised on demand at each pixel size asked
/// for. The files are DejaVu Sans and DejaVu Sans Bold from the system's font folders
/// (Debian: fonts-dejavu-core); the VELKRIN_FONT environment variable names another file.
class FontCache {
public:
    /// Looks for the fonts in the usual places; `error()` says what is missing.
    FontCache();
    /// Uses these files; an empty bold path means the regular file for bold text too.
    explicit FontCache(const std::filesystem::path& regular,
                       const std::filesystem::path& bold = {});

    bool available() const { return regular_ != nullptr; }
    /// Why no font could be loaded, with what to install; empty when one was.
    const std::string& error() const { return error_; }
    /// The font at a pixel size (rounded to whole pixels, at most 160: larger text draws that
    /// one enlarged); null when no font is available.
    Font* get(FontStyle style, float pixelSize);

    /// The default file for a style, if one exists on this system.
    static std::optional<std::filesystem::path> locate(FontStyle style);

private:
    void open(const std::filesystem::path& regular, const std::filesystem::path& bold);

    Font::Bytes regular_;
    Font::Bytes bold_;
    std::string error_;
    std::map<std::pair<FontStyle, int>, std::unique_ptr<Font>> fonts_;
};

}  // namespace velkrin
