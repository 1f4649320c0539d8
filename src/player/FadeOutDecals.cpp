/*
 * Fades a bullet mark, then detaches its holder to the pool and deactivates it; InitializeDecal
 * must run on each reuse to restore the alpha and timing that update reads.
 */
#include "player/FadeOutDecals.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "player/VornObjectPool.h"

namespace velkrin {

void FadeOutDecals::awake() {
    RendererComponent = object().getComponent<MeshRenderer>();
    parentObj = object().parent();
}

void FadeOutDecals::InitializeDecal() {
    // Marks when fading begins, not the spawn: initialised at 5 with a duration of 10, it is 15,
    // and the holder is released after 25.
    startTime = static_cast<float>(engine().time().time) + static_cast<float>(markDuration);
    if (RendererComponent) RendererComponent->material().color.a = 1;
}

void FadeOutDecals::update() {
    float now = static_cast<float>(engine().time().time);
    if (now <= startTime) return;
    if (RendererComponent) {
        float& alpha = RendererComponent->material().color.a;
        alpha = std::max(0.0f, alpha - engine().time().deltaTime);
    }
    if (now <= startTime + static_cast<float>(markDuration) || !parentObj) return;
    VornObjectPool* pool = VornObjectPool::instance();
    if (pool && pool->myTransform) parentObj->setParent(pool->myTransform.get());
    parentObj->setActive(false);
}

}  // namespace velkrin
