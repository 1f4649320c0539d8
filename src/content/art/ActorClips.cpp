#include "content/art/ActorClips.h"

#include "content/art/Humanoid.h"
#include "content/art/HumanoidClips.h"
#include "platform/animation/Animator.h"

namespace velkrin::art {
namespace {

using namespace bones;

/// Overhead blows bent over a car bonnet: one arm (`both` false) or both together.
std::shared_ptr<AnimationClip> blowOnCar(const char* name, bool both) {
    auto c = std::make_shared<AnimationClip>(name, 1.5f, false);
    // Raised, held, then brought down hard at 1.5 s when the car is hit.
    const float keys[][2] = {{0, 0}, {0.6f, 1}, {1.2f, 1.05f}, {1.45f, -0.2f}, {1.5f, -0.25f}};
    for (auto& k : keys) {
        float lift = k[1];
        c->rotate(kTorso, k[0], {25 - 20 * lift, 0, 0});
        c->rotate(kHead, k[0], {-10 * lift, 0, 10});
        c->rotate(kUpperArmR, k[0], {-60 - 110 * lift, 0, 10});
        c->rotate(kLowerArmR, k[0], {-30 + 10 * lift, 0, 0});
        c->rotate(kUpperArmL, k[0], {both ? -60 - 110 * lift : -50.0f, 0, -10});
        c->rotate(kLowerArmL, k[0], {both ? -30 + 10 * lift : -15.0f, 0, 0});
    }
    return c;
}

}  // namespace

std::shared_ptr<AnimationClip> makeActorClip(const std::string& name, bool zombie) {
    if (name == "attackoncar1") return blowOnCar("attackoncar1", false);
    if (name == "attackoncar2") return blowOnCar("attackoncar2", true);
    // The same motions as the humanoid's own, under the capitalised names.
    if (name == "Scream") return makeHumanoidClip("scream", zombie);
    if (name == "Run") return makeHumanoidClip("run", zombie);
    if (name == "Talk") return makeHumanoidClip("talk", zombie);
    return nullptr;
}

void addActorStates(Animator& animator, bool zombie) {
    addHumanoidStates(animator, zombie);
    for (const char* name : kActorStates) animator.addState(name, makeActorClip(name, zombie));
}

}  // namespace velkrin::art
