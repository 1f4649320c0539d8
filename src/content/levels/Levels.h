#pragma once
#include <string>

namespace velkrin {
class Engine;
}

namespace velkrin::content {

/// The template name of mission n's level ("Level01" ...).
std::string levelTemplateName(int mission);

/// Reads every data/levels/NN.json and registers its level as a template; a malformed file
/// throws DataError naming the file and the field. Returns how many levels there are.
int registerLevels(Engine& engine);

}  // namespace velkrin::content
