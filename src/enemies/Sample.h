#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin {

class AI_For_Zombie;

/// On a body part of a simple zombie (its head): what a blast does to the part goes to the
/// zombie's one health counter.
class Sample : public Behaviour {
public:
    Ref<AI_For_Zombie> root;  // found above the part when not set

    void awake() override;
    void applyDamage(float amount);
};

}  // namespace velkrin
