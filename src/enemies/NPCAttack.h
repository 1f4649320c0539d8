#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin {

class RenderComponent;

/// The weapon of a full enemy. A dying enemy switches it off and hides its muzzle flash.
class NPCAttack : public Behaviour {
public:
    Ref<RenderComponent> muzzleFlash;
};

}  // namespace velkrin
