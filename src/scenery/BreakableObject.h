#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin {

class AudioSource;
class ParticleSystem;

/// A prop that splinters once its hit points are gone (a crate): a burst of its particles
/// and a crack, then it is hidden and walked through, and removed once the splinters have
/// settled. A prop without particles stays, hidden.
class BreakableObject : public Behaviour {
public:
    float hitPoints = 150;
    Ref<ParticleSystem> breakParticles;
    bool broken = false;

    void start() override;
    void ApplyDamage(float damage);

private:
    Routine DetectBroken();
};

}  // namespace velkrin
