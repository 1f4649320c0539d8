// An input script (--input-script): any text is a script, in time order with every time
// and amount a finite number, or an error naming the line.
#include <cassert>
#include <cmath>

#include "FuzzInput.h"
#include "app/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    velkrin::InputScript script;
    if (velkrin::InputScript::parse(std::string(velkrin::fuzz::text(data, size)), "s.txt", script))
        return 0;
    double last = 0;
    for (const auto& step : script.steps) {
        assert(std::isfinite(step.at) && step.at >= last);
        assert(std::isfinite(step.seconds) && step.seconds >= 0);
        assert(std::isfinite(step.dx) && std::isfinite(step.dy));
        last = step.at;
    }
    return 0;
}
