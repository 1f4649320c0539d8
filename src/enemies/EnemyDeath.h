#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin {

class Animator;

/// The fall of an animated dead model, forwards or backwards at random, held where it ends.
class EnemyDeath : public Behaviour {
public:
    Ref<Animator> anim;

    void start() override;
    void update() override;
    /// Freezes the pose once the fall has ended.
    void stopanimation();
};

}  // namespace velkrin
