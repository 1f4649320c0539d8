#pragma once
#include <functional>
#include <string>

#include "content/levels/LevelTemplate.h"

namespace velkrin {
class Engine;
class Object;
}  // namespace velkrin

namespace velkrin::content {

/// Places the level's scripted threats with their settings; `holder` gives the object a
/// group name stands for. Made after the enemies, so that a hostage finds its captors and
/// whatever walks wakes on the baked walkable surface.
void buildThreats(Engine& engine, const std::vector<LevelTemplate::Threat>& threats,
                  const std::function<Object*(const std::string&)>& holder);

}  // namespace velkrin::content
