#pragma once
#include <string>

namespace velkrin {

/// Seconds played as minutes and seconds, "MM:SS", each at least two digits (minutes are
/// not capped: 6000 s is "100:00"). The whole time is rounded to the nearest second first
/// (halves up), so 119.6 s reads "02:00", never "01:60".
std::string formatPlayTime(float seconds);

}  // namespace velkrin
