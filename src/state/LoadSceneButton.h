#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin {

class LoadingScreen;

/// Fades the main camera's loading screen to white and then loads a scene.
class LoadSceneButton : public Behaviour {
public:
    int SceneID = 0;
    void Trigger();

private:
    Routine loadWhenWhite(LoadingScreen& screen);
};

}  // namespace velkrin
