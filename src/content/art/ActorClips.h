#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/animation/AnimationClip.h"

namespace velkrin {
class Animator;
}

namespace velkrin::art {

/// The states the scripted actors of the menu and the intros play beyond the humanoid's
/// own: two blows on a car (one fist, both fists), and "Scream", "Run" and "Talk" under the
/// names the actors use.
inline constexpr std::array<const char*, 5> kActorStates{"attackoncar1", "attackoncar2",
                                                         "Scream", "Run", "Talk"};

std::shared_ptr<AnimationClip> makeActorClip(const std::string& name, bool zombie);
/// Every humanoid state and every actor state; plays "idle".
void addActorStates(Animator& animator, bool zombie);

}  // namespace velkrin::art
