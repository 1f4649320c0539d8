#pragma once
#include <chrono>

namespace velkrin {

/// The device's local date and time as a count of 100-nanosecond ticks since
/// 0001-01-01 00:00, the form the wheel's free-turn time is stored in.
long long localTicks(std::chrono::system_clock::time_point when);

inline constexpr long long kTicksPerSecond = 10'000'000;

}  // namespace velkrin
