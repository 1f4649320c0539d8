// The player's settings file: any text gives settings and a list of problems.
#include "FuzzInput.h"
#include "platform/settings/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<velkrin::Settings::Problem> problems;
    velkrin::Settings::parse(velkrin::fuzz::text(data, size), "settings.json", problems);
    return 0;
}
