#pragma once
#include <string>
#include <vector>

#include "platform/log/Log.h"

namespace velkrin::test {

/// Collects log lines while it lives, instead of writing them to stderr.
class LogCapture {
public:
    LogCapture() {
        log::setSink([this](log::Level, std::string_view text) { lines.emplace_back(text); });
    }
    ~LogCapture() { log::setSink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool contains(const std::string& part) const {
        for (auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;
};

}  // namespace velkrin::test
