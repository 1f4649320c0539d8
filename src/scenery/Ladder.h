#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin {

/// A trigger volume the player climbs in: while the player's body is inside, the walker
/// climbs (the look's pitch, "Jump" and "Crouch" move it up and down).
class Ladder : public Behaviour {
public:
    bool playClimbingAudio = true;

    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

}  // namespace velkrin
