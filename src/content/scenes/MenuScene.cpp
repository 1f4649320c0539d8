#include "content/scenes/MenuScene.h"

#include "platform/core/Engine.h"

namespace velkrin::content {

void buildMenuScene(SceneBuild& build) { build.engine().createObject("MM_Manager"); }

}  // namespace velkrin::content
