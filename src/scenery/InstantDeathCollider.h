#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin {

/// A deadly volume (a pit, a grinder): a player or a character who enters dies at once; any
/// other body that falls in is taken out of the world.
class InstantDeathCollider : public Behaviour {
public:
    void onTriggerEnter(Collider& other) override;
};

}  // namespace velkrin
