#pragma once
#include <string>

#include "platform/image/Image.h"

namespace velkrin {

/// Writes the picture as a PNG file; on failure returns false.
bool writePng(const Image& image, const std::string& path);
/// Reads a PNG file into RGBA; on failure returns false and leaves `out` empty.
bool readPng(const std::string& path, Image& out);

}  // namespace velkrin
