// The time server's answer: any text is either a whole date and time of day, each within
// its range, or nothing at all; the days between two read dates always come out.
#include <cassert>

#include "FuzzInput.h"
#include "rewards/TimeAnswer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text = velkrin::fuzz::text(data, size);
    if (auto answer = velkrin::parseTimeAnswer(text)) {
        assert(answer->secondsOfDay >= 0 && answer->secondsOfDay < 24 * 60 * 60);
        assert(velkrin::daysBetween(answer->date, answer->date) == 0);
        assert(velkrin::daysBetween(20000101, answer->date).has_value());
    }
    velkrin::parseTimeOfDay(text);
    return 0;
}
