/*
 * Checks the parsing of a "date/time" answer and the day count between two dates packed into whole
 * numbers.
 */
#include <gtest/gtest.h>

#include "rewards/TimeAnswer.h"

namespace velkrin {
namespace {

TEST(TimeAnswerTest, ReadsTheDateAsOneNumberAndTheTimeOfDay) {
    struct Case {
        const char* text;
        int date;
        const char* time;
        int seconds;
    };
    // The date packs as year * 10000 + month * 100 + day, so 2026-01-05 gives 20260105. Spaces and
    // line ends around a field are dropped, a one-digit hour is accepted, and fields after the
    // second slash are ignored.
    const Case cases[] = {
        {"2026-12-25/10:00:00", 20261225, "10:00:00", 36000},
        {"2026-12-25/10:00:00\n", 20261225, "10:00:00", 36000},
        {" 2026-01-05 / 9:07:03 \r\n", 20260105, "9:07:03", 9 * 3600 + 7 * 60 + 3},
        {"2024-02-29/23:59:59/extra fields", 20240229, "23:59:59", 86399},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto answer = parseTimeAnswer(c.text);
        ASSERT_TRUE(answer) << c.text;
        EXPECT_EQ(answer->date, c.date);
        EXPECT_EQ(answer->timeField, c.time);
        EXPECT_EQ(answer->secondsOfDay, c.seconds);
    }
}

// Unlike the hour, month and day need two digits, and the date must exist: 2025 has no 29
// February.
TEST(TimeAnswerTest, RejectsAnythingThatIsNotAWholeDateAndTime) {
    for (const char* text :
         {"", "/", "2026-12-25", "2026-12-25/", "/10:00:00", "garbage", "2026-12-25 10:00:00",
          "2026-1-5/10:00:00", "+2026-12-25/10:00:00", "2026-12-25-1/10:00:00",
          "2025-02-29/10:00:00", "2026-13-01/10:00:00", "2026-00-10/10:00:00",
          "2026-12-25/24:00:00", "2026-12-25/10:60:00", "2026-12-25/10:00", "2026-12-25/-1:00:00",
          "2026-12-25/10:00:00.5", "99999999999-12-25/10:00:00", "2026-12-25/1 0:00:00"})
        EXPECT_FALSE(parseTimeAnswer(text)) << '"' << text << '"';
}

// The result is second minus first, so it can be negative. An invalid date gives an empty result,
// distinct from the 0 of equal days; 2024 has a 29 February, hence the 2.
TEST(TimeAnswerTest, CountsDaysAcrossMonthsAndYears) {
    EXPECT_EQ(daysBetween(20261231, 20270101), 1);
    EXPECT_EQ(daysBetween(20240228, 20240301), 2);
    EXPECT_EQ(daysBetween(20261225, 20261225), 0);
    EXPECT_EQ(daysBetween(20261226, 20261225), -1);
    EXPECT_FALSE(daysBetween(0, 20261225));
    EXPECT_FALSE(daysBetween(20261399, 20261225));
}

}  // namespace
}  // namespace velkrin
