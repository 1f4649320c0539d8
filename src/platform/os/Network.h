#pragma once
#include <string>

namespace velkrin {

/// Whether the device can reach the network: from the system's interfaces, unless the
/// settings ("online" / "offline") or a test force the answer.
class Network {
public:
    enum class Mode { Auto, Online, Offline };
    static void setMode(Mode mode) { mode_ = mode; }
    static Mode mode() { return mode_; }
    /// "auto", "online" or "offline"; anything else means auto.
    static void setMode(const std::string& setting);
    static bool reachable();

private:
    static Mode mode_;
};

}  // namespace velkrin
