// The key bindings of the settings file, one "Action=Key, Key" per line: any text gives a
// table that answers for every key named in it.
#include <map>
#include <string>

#include "FuzzInput.h"
#include "platform/input/KeyBindings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text = velkrin::fuzz::text(data, size);
    std::map<std::string, std::string> overrides;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        size_t equals = line.find('=');
        overrides[std::string(line.substr(0, equals))] =
            equals == std::string_view::npos ? "" : std::string(line.substr(equals + 1));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    velkrin::KeyBindings bindings(overrides);
    for (const auto& [action, keys] : overrides) bindings.actionsFor(keys);
    bindings.actionsFor("W");
    return 0;
}
