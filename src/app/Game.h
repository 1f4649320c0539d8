#pragma once
#include <string>
#include <vector>

namespace velkrin {

/// What a run did, for the benchmarks: frames stepped, the game time they covered and the
/// wall time they took (set-up before the first frame not included).
struct RunSummary {
    int frames = 0;
    double simulatedSeconds = 0;
    double frameSeconds = 0;
};

/// The whole program: reads the command line and settings, opens the saved game, builds
/// the engine and its services, and runs frames until the game quits.
/// Returns the process exit code: 0 ok, 1 a failure while running (a save that could not be
/// written), 2 bad set-up (arguments, files, a data folder in use), 3 a headless mission that
/// failed or reached its frame limit unfinished.
int runGame(const std::vector<std::string>& args, RunSummary* summary = nullptr);

}  // namespace velkrin
