#include "enemies/EnemyDeath.h"

#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"

namespace velkrin {

void EnemyDeath::start() {
    if (!anim) anim = object().getComponentInChildren<Animator>();
    if (!anim) return;
    int r = (falls ? *falls : engine().random()).range(0, 1000);
    anim->play(r % 2 == 1 ? "Die forward" : "Die backwards");
}

void EnemyDeath::update() {
    // The fall plays once: at its end the animator stops for good.
    Animator* a = anim.get();
    if (a && a->enabled() && a->normalizedTime() >= 1) stopanimation();
}

void EnemyDeath::stopanimation() {
    if (anim) anim->setEnabled(false);
}

}  // namespace velkrin
