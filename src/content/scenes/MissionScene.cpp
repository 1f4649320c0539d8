#include "content/scenes/MissionScene.h"

#include "platform/core/Engine.h"

namespace velkrin::content {

void buildMissionScene(SceneBuild& build) { build.engine().createObject("GP_Manager"); }

}  // namespace velkrin::content
