// The command line: the input is the arguments separated by NUL bytes.
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "app/Cli.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text = velkrin::fuzz::text(data, size);
    std::vector<std::string> args;
    while (!text.empty()) {
        size_t end = text.find('\0');
        args.emplace_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    velkrin::CliOptions options;
    velkrin::CliOptions::parse(args, options);
    return 0;
}
