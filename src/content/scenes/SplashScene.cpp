#include "content/scenes/SplashScene.h"

#include "platform/core/Engine.h"

namespace velkrin::content {

void buildSplashScene(SceneBuild& build) { build.engine().createObject("Splash"); }

}  // namespace velkrin::content
