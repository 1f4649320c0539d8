#pragma once

namespace velkrin::math {

/// Smooth two-dimensional gradient noise in 0..1 (0.5 on the integer lattice). The same point
/// always gives the same value, so motion driven by it repeats exactly in replays and tests.
float gradientNoise01(float x, float y);

}  // namespace velkrin::math
