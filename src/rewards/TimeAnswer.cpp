/*
 * Reads the time server's text into checked numbers and works out the days between two such dates.
 * parseTimeAnswer cuts the text at its slashes and hands the halves to parseDate and
 * parseTimeOfDay, which take them apart with cut and number. cut moves its argument past the
 * separator, so the fields must be read from left to right.
 */
#include "rewards/TimeAnswer.h"

#include "platform/web/TimeServer.h"

namespace velkrin {
namespace {

std::string_view trim(std::string_view s) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    size_t first = s.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

/// A field of exactly `min`..`max` decimal digits.
std::optional<int> number(std::string_view s, size_t min, size_t max) {
    // The length limit also keeps the sum below from overflowing at the widths used here, four
    // digits at most.
    if (s.size() < min || s.size() > max) return std::nullopt;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

/// Splits at the first `sep`; the rest is empty (and `found` false) when there is none.
std::string_view cut(std::string_view& s, char sep, bool& found) {
    size_t at = s.find(sep);
    found = at != std::string_view::npos;
    std::string_view head = s.substr(0, at);
    s = found ? s.substr(at + 1) : std::string_view{};
    return head;
}

std::optional<int> parseDate(std::string_view text) {
    bool dash1 = false, dash2 = false;
    std::string_view rest = trim(text);
    // White space is trimmed only at the ends, so "2026- 12-25" is refused; a third dash stays in
    // the day field and fails its length check.
    auto year = number(cut(rest, '-', dash1), 4, 4);
    auto month = number(cut(rest, '-', dash2), 2, 2);
    auto day = number(rest, 2, 2);
    if (!dash1 || !dash2 || !year || !month || !day || !isCalendarDate(*year, *month, *day))
        return std::nullopt;
    return *year * 10000 + *month * 100 + *day;
}

}  // namespace

std::optional<int> parseTimeOfDay(std::string_view text) {
    bool colon1 = false, colon2 = false;
    std::string_view rest = trim(text);
    auto h = number(cut(rest, ':', colon1), 1, 2);
    auto m = number(cut(rest, ':', colon2), 2, 2);
    auto s = number(rest, 2, 2);
    // "7:05:09" passes and gives 25200 + 300 + 9 = 25509.
    if (!colon1 || !colon2 || !h || !m || !s || *h > 23 || *m > 59 || *s > 59)
        return std::nullopt;
    return *h * 3600 + *m * 60 + *s;
}

std::optional<TimeAnswer> parseTimeAnswer(std::string_view text) {
    bool slash = false, ignored = false;
    std::string_view rest = text;
    std::string_view dateText = cut(rest, '/', slash);
    std::string_view timeText = cut(rest, '/', ignored);
    if (!slash) return std::nullopt;
    auto date = parseDate(dateText);
    auto seconds = parseTimeOfDay(timeText);
    if (!date || !seconds) return std::nullopt;
    // The fields are copied into strings, so the answer does not depend on the caller's buffer.
    return TimeAnswer{std::string(trim(dateText)), std::string(trim(timeText)), *date, *seconds};
}

std::optional<long long> daysBetween(int fromDate, int toDate) {
    auto day = [](int d) -> std::optional<long long> {
        // 20261225 splits into 2026, 12 and 25. From 20261231 to 20270101 is 1 day, and the
        // reverse is -1.
        int y = d / 10000, m = d / 100 % 100, dd = d % 100;
        if (d <= 0 || !isCalendarDate(y, m, dd)) return std::nullopt;
        return daysFromCivil(y, m, dd);
    };
    auto a = day(fromDate), b = day(toDate);
    if (!a || !b) return std::nullopt;
    return *b - *a;
}

}  // namespace velkrin
