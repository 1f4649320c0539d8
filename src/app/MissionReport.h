#pragma once
#include <optional>
#include <string>

namespace velkrin {
class Engine;

/// The result line of a headless mission once its result panel shows:
/// "mission N completed kills=K target=T reward=R clock=S" (or "failed"), with the exit
/// code that goes with it (0 completed, 3 failed). Empty while the mission runs.
struct MissionReport {
    std::string line;
    int exitCode = 0;
    static std::optional<MissionReport> of(Engine& engine);
};

}  // namespace velkrin
