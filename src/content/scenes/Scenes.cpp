/*
 * Registers the splash scene with the engine; its builder makes just one object, tagged as the
 * main camera.
 */
#include "content/scenes/Scenes.h"

#include "platform/core/Engine.h"

namespace velkrin::content {

namespace {
void buildSplash(SceneBuild& build) {
    Object* splash = build.engine().createObject("Splash");
    splash->setTag("MainCamera");
}
}  // namespace

void registerScenes(Engine& engine) { engine.scenes().add(kSplashScene, buildSplash); }

}  // namespace velkrin::content
