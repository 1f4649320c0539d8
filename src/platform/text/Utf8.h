#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace velkrin {

/// The code points of UTF-8 text; a malformed or truncated sequence reads as U+FFFD.
std::u32string decodeUtf8(std::string_view text);
/// The text cut into its characters, each the UTF-8 bytes of one code point (for typing
/// text out letter by letter).
std::vector<std::string> splitUtf8(std::string_view text);

}  // namespace velkrin
