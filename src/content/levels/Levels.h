#pragma once
#include <filesystem>
#include <string>

namespace velkrin {
class Engine;
}

namespace velkrin::content {

/// The template name of mission n's level ("Level01" ...).
std::string levelTemplateName(int mission);

/// Reads a level file and registers its level as the template `name`; a malformed file throws
/// DataError naming the file and the field.
void registerLevel(Engine& engine, const std::string& name, const std::filesystem::path& file);

/// Reads the level of every mission of the mission table (data/levels/NN.json) and registers
/// it as a template; a missing or malformed file throws DataError naming the file (and the
/// field). Returns how many levels there are.
int registerLevels(Engine& engine);

}  // namespace velkrin::content
