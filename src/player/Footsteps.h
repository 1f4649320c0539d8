#pragma once
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"

namespace velkrin {

class AudioSource;
class FPSRigidBodyWalker;

/// The player's step and landing sounds, chosen by the tag of the ground under the player
/// ("Wood", "Metal", "Dirt", "Stone", "Sand", "Gravel", "Grass"; anything else is the
/// default surface). The walk cycle asks for one step per cycle.
class Footsteps : public Behaviour {
public:
    struct Surface {
        std::vector<ClipRef> clips;
        float volume = 1;
    };

    Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    std::string materialType;  // the ground's tag, written by the walker
    bool onTerrain = false;
    float volumeAmt = 1;
    ClipRef footStepClip;

    Surface dirt, stone, grass, gravel, sand, wood, metal, defaultSurface;
    Surface water, climb, proneSteps;
    ClipRef dirtLand, metalLand, woodLand, waterLand, stoneLand;
    Ref<AudioSource> aSource;

    void start() override;
    /// Plays one step for the player's posture and ground, when sound effects are on.
    void FootstepSfx();
    /// The landing clip for a ground tag (dirt for an unknown tag); null when that clip is
    /// not set.
    ClipRef landingFor(const std::string& tag) const;

private:
    const Surface* surfaceFor(const std::string& tag) const;
    void play(const Surface& surface, float volumeScale, bool repeatWhenEmpty);
};

}  // namespace velkrin
