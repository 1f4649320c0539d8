/*
 * Creates the dog's animation clips in code and registers them as animator states. Each maker
 * writes keys for the joints named in Dog.h, and its last key repeats the first so that the loop
 * closes without a jump. makeDogClip picks the maker by state name, and addDogStates runs it for
 * the names in kDogStates.
 */
#include "content/art/DogClips.h"

#include "content/art/Dog.h"
#include "platform/animation/Animator.h"

namespace velkrin::art {
namespace {

using namespace dogbones;
// Has to match the body height in buildDog, since the move keys replace the joint's position.
constexpr float kBodyHeight = 0.45f;

/// Breathing on the spot, the head level (`look` 0) or turned about (`look` 1).
std::shared_ptr<AnimationClip> idle(const char* name, float look) {
    auto c = std::make_shared<AnimationClip>(name, 2.4f, true);
    for (int i = 0; i <= 4; ++i) {
        // Five keys, 0.6 s apart. The breath peaks at 0.6 and 1.8 s, and the turn is 1 at 0.6 s
        // and -1 at 1.8 s.
        float t = 0.6f * float(i), in = i % 2 ? 1.0f : 0.0f, turn = i == 1 ? 1.0f : i == 3 ? -1.0f : 0;
        c->move(kBody, t, {0, kBodyHeight + 0.008f * in, 0});
        c->rotate(kNeck, t, {-4 * in, 0, 0});
        c->rotate(kHead, t, {2 * in, 30 * look * turn, 0});
        // Not scaled by look, so the tail wags in both idles.
        c->rotate(kTail, t, {0, 25 * turn, 0});
    }
    return c;
}

/// Crouched, snapping forward twice a second.
std::shared_ptr<AnimationClip> attack() {
    auto c = std::make_shared<AnimationClip>("attack", 0.5f, true);
    // Pairs of time and strength: the lunge peaks at 0.2 s and takes 0.3 s to draw back.
    const float keys[][2] = {{0, 0}, {0.2f, 1}, {0.5f, 0}};
    for (auto& k : keys) {
        c->move(kBody, k[0], {0, kBodyHeight - 0.06f, 0.08f * k[1]});
        c->rotate(kBody, k[0], {6 - 4 * k[1], 0, 0});
        c->rotate(kNeck, k[0], {25 * k[1], 0, 0});
        c->rotate(kJaw, k[0], {30 * k[1], 0, 0});
        // The same angle in each key holds the hind legs in the crouch.
        c->rotate(kLegBL, k[0], {-15, 0, 0});
        c->rotate(kLegBR, k[0], {-15, 0, 0});
    }
    return c;
}

/// The head thrown up with the jaw opening on every bark.
std::shared_ptr<AnimationClip> barking() {
    auto c = std::make_shared<AnimationClip>("Barking", 0.6f, true);
    // The bark is sharp, falling from 1 to 0.2 within 0.15 s, then fades until 0.6 s.
    const float keys[][2] = {{0, 0}, {0.15f, 1}, {0.3f, 0.2f}, {0.6f, 0}};
    for (auto& k : keys) {
        c->rotate(kNeck, k[0], {-20 * k[1], 0, 0});
        c->rotate(kJaw, k[0], {35 * k[1], 0, 0});
        c->move(kBody, k[0], {0, kBodyHeight + 0.03f * k[1], -0.03f * k[1]});
        c->rotate(kLegFL, k[0], {-10 * k[1], 0, 0});
        c->rotate(kLegFR, k[0], {-10 * k[1], 0, 0});
    }
    return c;
}

/// The muzzle down at the ground, tearing.
std::shared_ptr<AnimationClip> eat() {
    auto c = std::make_shared<AnimationClip>("eat", 1.0f, true);
    const float keys[][2] = {{0, 0}, {0.3f, 1}, {0.6f, 0.3f}, {1.0f, 0}};
    for (auto& k : keys) {
        // The constant 70 degrees keeps the muzzle down, and tearing adds up to 8 more at 0.3 s.
        c->rotate(kNeck, k[0], {70 + 8 * k[1], 10 * k[1], 0});
        c->rotate(kHead, k[0], {10, -15 * k[1], 0});
        c->rotate(kJaw, k[0], {20 * k[1], 0, 0});
        c->rotate(kTail, k[0], {0, 20 * k[1], 0});
    }
    return c;
}

/// A gallop: front and back legs reaching in turn.
std::shared_ptr<AnimationClip> run() {
    auto c = std::make_shared<AnimationClip>("Run", 0.45f, true);
    for (int i = 0; i <= 2; ++i) {
        // The sign flips at the middle key, so the front legs go from -45 to 45 while the back
        // ones go from 40 to -40. Left and right differ by 10 degrees, which keeps the pairs from
        // moving as one.
        float t = 0.225f * float(i), s = i == 1 ? -1.0f : 1.0f;
        c->rotate(kLegFL, t, {-45 * s, 0, 0});
        c->rotate(kLegFR, t, {-35 * s, 0, 0});
        c->rotate(kLegBL, t, {40 * s, 0, 0});
        c->rotate(kLegBR, t, {30 * s, 0, 0});
        c->rotate(kBody, t, {5 * s, 0, 0});
        c->move(kBody, t, {0, kBodyHeight + (i == 1 ? 0.05f : 0.0f), 0});
    }
    return c;
}

}  // namespace

std::shared_ptr<AnimationClip> makeDogClip(const std::string& name) {
    if (name == "Idle_1") return idle("Idle_1", 0);
    if (name == "Idle2" || name == "Idlle2") return idle(name.c_str(), 1);
    if (name == "attack") return attack();
    if (name == "Barking") return barking();
    if (name == "eat") return eat();
    if (name == "Run") return run();
    return nullptr;
}

void addDogStates(Animator& animator) {
    // A name added to kDogStates needs its own branch in makeDogClip, which otherwise returns null
    // for it.
    for (const char* name : kDogStates) animator.addState(name, makeDogClip(name));
    animator.defaultState = "Idle_1";
}

}  // namespace velkrin::art
