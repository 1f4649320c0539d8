#pragma once

namespace velkrin {

class Animator;

/// Plays the walk and run states at the rate that keeps the feet planted: a clip made for
/// `animSpeed` metres per second runs slower or faster with the actual ground speed.
void matchGait(Animator& animator, float groundSpeed, float walkAnimSpeed, float runAnimSpeed);

}  // namespace velkrin
