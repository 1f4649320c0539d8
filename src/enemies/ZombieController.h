#pragma once
#include <string>

#include "platform/core/Behaviour.h"

namespace velkrin {

class Animator;

/// A decorative zombie that plays one animation from the start (feeding, banging on a door).
class ZombieController : public Behaviour {
public:
    std::string animationName;
    Ref<Animator> anim;

    void start() override;
};

}  // namespace velkrin
