/*
 * Zeroes layer weights from 1 up; with a single layer, only the state on layer 0 starts.
 */
#include "enemies/DeathAnimation.h"

#include "platform/animation/Animator.h"

namespace velkrin {

void playDeathState(Animator& animator, const std::string& state) {
    for (int layer = 1; layer < animator.layerCount(); ++layer) animator.setLayerWeight(layer, 0);
    animator.play(state, 0, 0);
}

}  // namespace velkrin
