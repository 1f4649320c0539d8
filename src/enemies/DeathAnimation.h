#pragma once
#include <string>

namespace velkrin {

class Animator;

/// Plays a death state over the whole body: layers laid over the base one (a limp, a raised
/// arm) let go, so the fall is the clip's own.
void playDeathState(Animator& animator, const std::string& state);

}  // namespace velkrin
