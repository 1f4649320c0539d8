/*
 * Rounds a float of seconds once, then splits it into minutes and seconds.
 */
#include "menu/PlayTime.h"

#include <cmath>
#include <cstdio>

namespace velkrin {

std::string formatPlayTime(float seconds) {
    // NaN, infinity, zero and negatives all give "00:00".
    double whole = std::isfinite(seconds) && seconds > 0 ? std::round(double(seconds)) : 0.0;
    long long total = static_cast<long long>(whole);
    char out[32];
    std::snprintf(out, sizeof out, "%02lld:%02lld", total / 60, total % 60);
    return out;
}

}  // namespace velkrin
