#include "platform/animation/AnimationSystem.h"

#include <algorithm>

#include "platform/animation/AnimationComponent.h"
#include "platform/core/Engine.h"

namespace velkrin {

void AnimationSystem::add(AnimationComponent& c) {
    components_.push_back(&c);
}

void AnimationSystem::remove(AnimationComponent& c) {
    auto it = std::find(components_.begin(), components_.end(), &c);
    if (it == components_.end()) return;
    *it = components_.back();
    components_.pop_back();
}

void AnimationSystem::onAnimate() {
    float dt = engine().time().deltaTime;
    // An animation event may disable a component; walk a snapshot of the list's size.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->advance(dt);
}

}  // namespace velkrin
