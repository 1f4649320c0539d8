#pragma once
#include <string>
#include <vector>

namespace velkrin {

/// The whole program: reads the command line and settings, opens the saved game, builds
/// the engine and its services, and runs frames until the game quits.
/// Returns the process exit code: 0 ok, 1 a failure while running, 2 bad set-up.
int runGame(const std::vector<std::string>& args);

}  // namespace velkrin
