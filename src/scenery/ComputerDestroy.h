#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin {

class MinimapMarker;

/// A computer to destroy: the first shot that hits it counts one of the mission's extra
/// objectives; its screen flickers for a second and goes dark. Later shots change nothing.
class ComputerDestroy : public Behaviour {
public:
    bool Firecomplete = false;
    /// The screen, whose renderers flicker and go out.
    Ref<Object> lcd;
    Ref<MinimapMarker> MMIcon;

    void FireAtComputer();
    /// Each step of the flicker toggles the screen.
    void UpdateMonitor(float t);
    void offlcd();

private:
    void showScreen(bool lit);
    bool lit_ = true;
};

}  // namespace velkrin
