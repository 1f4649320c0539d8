#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/animation/AnimationClip.h"

namespace velkrin {
class Animator;
}

namespace velkrin::art {

/// The clips every humanoid has; "death_1" falls backwards, "death_2" forwards.
inline constexpr std::array<const char*, 9> kHumanoidClips{
    "idle", "walk", "run", "attack", "hurt", "death_1", "death_2", "scream", "talk"};

/// A humanoid clip by name (a zombie shambles, reaches and sways); null for unknown names.
std::shared_ptr<AnimationClip> makeHumanoidClip(const std::string& name, bool zombie);
/// Adds every humanoid clip to the animator as a state of the same name; plays "idle".
void addHumanoidStates(Animator& animator, bool zombie);

}  // namespace velkrin::art
