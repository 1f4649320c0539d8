#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/animation/AnimationClip.h"

namespace velkrin {
class Animator;
}

namespace velkrin::art {

/// The states of a dog: two idles (the second under both of its spellings, as the menu's
/// dogs name it), a growling lunge ("attack"), barking, eating and running.
inline constexpr std::array<const char*, 7> kDogStates{"Idle_1", "Idle2",  "Idlle2", "attack",
                                                       "Barking", "eat", "Run"};

/// A dog clip by state name; null for unknown names.
std::shared_ptr<AnimationClip> makeDogClip(const std::string& name);
/// Adds every dog state to the animator; plays "Idle_1".
void addDogStates(Animator& animator);

}  // namespace velkrin::art
