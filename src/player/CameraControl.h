#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin {

/// On the main camera: how other behaviours find the player and the weapon holder.
class CameraControl : public Behaviour {
public:
    Ref<Object> playerObj;
    Ref<Object> weaponObj;
    bool thirdPersonActive = false;
    /// The view is turning on its own (a cut-scene move): no firing.
    bool rotating = false;
};

}  // namespace velkrin
