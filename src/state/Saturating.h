#pragma once
#include <cstdint>
#include <limits>

namespace velkrin {

/// `value + amount`, held at the ends of the int range: a balance or a counter at its top
/// stays there instead of wrapping to a negative number that would then be saved.
inline int addSaturating(int value, int amount) {
    int64_t sum = static_cast<int64_t>(value) + amount;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

}  // namespace velkrin
