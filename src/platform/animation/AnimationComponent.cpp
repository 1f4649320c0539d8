/*
 * Keeps a component in the animation system's list between enable and disable, remembering whether
 * it was added so that removal follows only a real registration.
 */
#include "platform/animation/AnimationComponent.h"

#include "platform/animation/AnimationSystem.h"
#include "platform/core/Engine.h"

namespace velkrin {

// Covers destruction while still registered, since the system holds a bare pointer.
AnimationComponent::~AnimationComponent() {
    if (registered_)
        if (auto* s = engine().findService<AnimationSystem>()) s->remove(*this);
}

void AnimationComponent::onEnable() {
    if (auto* s = engine().findService<AnimationSystem>()) {
        s->add(*this);
        registered_ = true;
    }
}

void AnimationComponent::onDisable() {
    if (!registered_) return;
    if (auto* s = engine().findService<AnimationSystem>()) s->remove(*this);
    registered_ = false;
}

}  // namespace velkrin
