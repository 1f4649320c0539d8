#pragma once
#include <optional>
#include <string>

namespace velkrin {
class Engine;
class GP_manager;

/// The result line of a headless mission once its result panel shows:
/// "mission N completed kills=K target=T reward=R clock=S" (or "failed"), with the exit
/// code that goes with it (0 completed, 3 failed). Empty while the mission runs.
struct MissionReport {
    std::string line;
    int exitCode = 0;
    static std::optional<MissionReport> of(const GP_manager& controller);
    /// "mission N unfinished kills=K target=T clock=S", exit code 3: the run stopped (at its
    /// frame limit) before the mission had a result.
    static MissionReport unfinished();
    /// The running mission's controller, or null outside a mission.
    static GP_manager* controllerOf(Engine& engine);
};

}  // namespace velkrin
