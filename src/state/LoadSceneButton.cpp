/*
 * Loads SceneID at once when the main camera has no loading screen, and otherwise only after that
 * screen has faded to white.
 */
#include "state/LoadSceneButton.h"

#include "platform/core/Engine.h"
#include "state/LoadingScreen.h"

namespace velkrin {

void LoadSceneButton::Trigger() {
    Object* cam = engine().find("Main Camera");
    auto* screen = cam ? cam->getComponent<LoadingScreen>() : nullptr;
    if (!screen) {
        engine().scenes().load(SceneID);
        return;
    }
    screen->FadeToWhite();
    startRoutine("LoadWhenWhite", loadWhenWhite(*screen));
}

Routine LoadSceneButton::loadWhenWhite(LoadingScreen& screen) {
    Ref<LoadingScreen> ref = &screen;
    // A screen destroyed during the wait ends it too, so the load still happens.
    co_await until([ref] { return !ref || ref->fadeCol.a >= 1.0f; });
    engine().scenes().load(SceneID);
}

}  // namespace velkrin
