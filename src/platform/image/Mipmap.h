#pragma once
#include "platform/image/Image.h"

namespace velkrin {

/// The next smaller level of a mipmap chain: half the size in each direction (never below
/// one pixel), each pixel the average of the two-by-two block above it. An odd last row or
/// column is folded into its neighbour, so no source pixel is lost.
Image halfSize(const Image& image);

}  // namespace velkrin
