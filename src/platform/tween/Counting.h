#pragma once

namespace velkrin {

/// How long a displayed number takes to count from `from` to `to`: a fixed time per unit
/// that shrinks as the change grows, so small changes tick visibly and large ones stay
/// short (5 units 0.5 s, 100 units 1 s, 1000 units 2 s, no change 0 s).
float countingDuration(float from, float to);

}  // namespace velkrin
