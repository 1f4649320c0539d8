#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin::content {

/// The HUD's name of the weapon in hand, kept to the one the player holds.
class WeaponNameLabel : public Behaviour {
public:
    void update() override;
};

}  // namespace velkrin::content
