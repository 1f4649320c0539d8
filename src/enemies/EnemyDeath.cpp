/*
 * An odd random number picks "Die forward", an even one "Die backwards"; without an animator,
 * neither starting nor freezing does anything.
 */
#include "enemies/EnemyDeath.h"

#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"

namespace velkrin {

void EnemyDeath::start() {
    if (!anim) anim = object().getComponentInChildren<Animator>();
    if (!anim) return;
    int r = engine().random().range(0, 1000);
    anim->play(r % 2 == 1 ? "Die forward" : "Die backwards");
}

void EnemyDeath::stopanimation() {
    if (anim) anim->setEnabled(false);
}

}  // namespace velkrin
