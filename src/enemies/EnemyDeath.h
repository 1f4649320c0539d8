#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin {

class Animator;

/// On an animated dead model: falls forwards or backwards at random.
class EnemyDeath : public Behaviour {
public:
    Ref<Animator> anim;

    void start() override;
    /// Freezes the pose once the fall has ended.
    void stopanimation();
};

}  // namespace velkrin
