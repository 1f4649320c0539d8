#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace velkrin {

/// One answer of the time server, "YYYY-MM-DD/HH:MM:SS", read strictly: a date field of a
/// real calendar day and a time of day, each with white space around it allowed; anything
/// after a second "/" is ignored. An answer that does not fit in every part is rejected
/// whole, so no half-read value ever reaches the saved game.
struct TimeAnswer {
    std::string dateField;  // as received, without the white space around it
    std::string timeField;  // as received, without the white space around it
    int date = 0;           // the date's fields joined: 20261225
    int secondsOfDay = 0;
};

std::optional<TimeAnswer> parseTimeAnswer(std::string_view text);

/// A time of day "H:MM:SS" or "HH:MM:SS" (hours 0-23), white space around it allowed, in
/// seconds since midnight.
std::optional<int> parseTimeOfDay(std::string_view text);

/// Whole days from one joined date (20261225) to another; nullopt when either is not a date.
std::optional<long long> daysBetween(int fromDate, int toDate);

}  // namespace velkrin
