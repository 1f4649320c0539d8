#pragma once
#include <string>
#include <string_view>

namespace velkrin {

/// The code points of UTF-8 text; a malformed or truncated sequence reads as U+FFFD.
std::u32string decodeUtf8(std::string_view text);

}  // namespace velkrin
