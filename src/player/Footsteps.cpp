/*
 * Answers each step request with at most one random clip, chosen by posture first and by ground
 * tag second. FootstepSfx weeds out the silent cases and picks a Surface; play then draws from its
 * list and hands the clip to the audio source as a one-shot. The drawn clip and volume stay in
 * footStepClip and volumeAmt, so a later step can reuse them. Without a walker no step is chosen,
 * and start looks one up only if none was set.
 */
#include "player/Footsteps.h"

#include <unordered_map>

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "player/FPSRigidBodyWalker.h"
#include "state/PlayerPref.h"

namespace velkrin {

namespace {
constexpr float kNoStepAfterLanding = 0.3f;

using SurfaceField = Footsteps::Surface Footsteps::*;

/// Built once and shared by every player: which surface a ground tag stands for.
const std::unordered_map<std::string, SurfaceField>& surfaceTable() {
    static const std::unordered_map<std::string, SurfaceField> table{
        {"Wood", &Footsteps::wood},   {"Metal", &Footsteps::metal}, {"Dirt", &Footsteps::dirt},
        {"Stone", &Footsteps::stone}, {"Sand", &Footsteps::sand},   {"Gravel", &Footsteps::gravel},
        {"Grass", &Footsteps::grass},
    };
    return table;
}
}  // namespace

void Footsteps::start() {
    if (!FPSWalkerComponent) FPSWalkerComponent = object().getComponent<FPSRigidBodyWalker>();
    if (!aSource) {
        AudioSource* source = object().addComponent<AudioSource>();
        source->playOnAwake = false;
        source->spatialBlend = 0;
        aSource = source;
    }
}

const Footsteps::Surface* Footsteps::surfaceFor(const std::string& tag) const {
    auto it = surfaceTable().find(tag);
    // The table holds member pointers, not addresses, which lets all players share it; the entry
    // is bound to this object here.
    return it == surfaceTable().end() ? &defaultSurface : &(this->*(it->second));
}

ClipRef Footsteps::landingFor(const std::string& tag) const {
    if (tag == "Water") return waterLand;
    if (tag == "Wood") return woodLand;
    if (tag == "Metal") return metalLand;
    if (tag == "Stone") return stoneLand;
    return dirtLand;
}

void Footsteps::play(const Surface& surface, float volumeScale, bool repeatWhenEmpty) {
    if (!surface.clips.empty()) {
        int pick = engine().random().range(0, static_cast<int>(surface.clips.size()));
        footStepClip = surface.clips[static_cast<size_t>(pick)];
        volumeAmt = surface.volume * volumeScale;
    } else if (!repeatWhenEmpty) {
        return;
    }
    // With an empty list and repeatWhenEmpty set, both fields still hold the previous step,
    // whatever surface it came from.
    if (footStepClip && aSource) aSource->playOneShot(footStepClip, volumeAmt);
}

void Footsteps::FootstepSfx() {
    const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    if (!PlayerPref::IsSoundOn || !walker) return;
    // Prone wins over climbing, and climbing over water. These cases return before the grounded
    // and landing tests, so they sound even off the ground.
    if (walker->prone) return play(proneSteps, 1, false);
    if (walker->climbing) return play(climb, 1, false);
    if (walker->inWater) return play(water, walker->holdingBreath ? 0.5f : 1, false);
    float now = static_cast<float>(engine().time().time);
    // A landing at 10.0 s keeps ground steps silent through 10.3 s.
    if (!walker->grounded || now - walker->landStartTime <= kNoStepAfterLanding) return;
    play(*surfaceFor(materialType), 1, true);  // an empty list repeats the last step
}

}  // namespace velkrin
