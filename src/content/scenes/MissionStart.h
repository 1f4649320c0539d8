#pragma once
#include <string>

namespace velkrin {
class Engine;
}

namespace velkrin::content {

/// Prepares the shared state for mission `missionNo` exactly as its level card would
/// (number, objective, kill target, coming from the menu); false with a message when the
/// mission table has no such mission.
bool prepareMission(int missionNo, std::string& error);

}  // namespace velkrin::content
