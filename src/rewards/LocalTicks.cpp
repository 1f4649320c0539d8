/*
 * Turns a clock reading into local ticks by adding the zone's offset to the time since 1970 and
 * moving the origin back to year one.
 */
#include "rewards/LocalTicks.h"

#include <ctime>

namespace velkrin {
namespace {
constexpr long long kSecondsFromYearOneTo1970 = 62'135'596'800;
}  // namespace

long long localTicks(std::chrono::system_clock::time_point when) {
    using namespace std::chrono;
    auto sinceEpoch =
        duration_cast<duration<long long, std::ratio<1, kTicksPerSecond>>>(when.time_since_epoch());
    std::time_t seconds = system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    // An offset of +3600 seconds adds 36,000,000,000 ticks.
    return (kSecondsFromYearOneTo1970 + local.tm_gmtoff) * kTicksPerSecond + sinceEpoch.count();
}

}  // namespace velkrin
