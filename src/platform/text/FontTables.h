#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace velkrin {

/// Checks that a TrueType font's tables lie inside its bytes before the rasteriser, which
/// trusts every offset it reads, is given the data: the table directory, the tables the
/// rasteriser reads, the glyph locations and the character maps. Returns the first problem
/// ("the table glyf runs past the end of the file"), or empty when the font can be used.
std::string checkFontTables(const uint8_t* data, size_t size);

}  // namespace velkrin
