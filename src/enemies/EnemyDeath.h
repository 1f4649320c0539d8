#pragma once
#include <memory>

#include "platform/core/Behaviour.h"

namespace velkrin {

class Animator;
class Random;

/// The fall of an animated dead model, forwards or backwards at random, held where it ends.
class EnemyDeath : public Behaviour {
public:
    Ref<Animator> anim;
    /// The generator the fall is drawn from; the game's own when empty.
    std::shared_ptr<Random> falls;

    void start() override;
    void update() override;
    /// Freezes the pose once the fall has ended.
    void stopanimation();
};

}  // namespace velkrin
