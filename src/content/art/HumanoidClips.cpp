/*
 * Writes the humanoid clips as keyed rotations, in degrees, and pelvis positions on the nodes
 * named in `bones`. Walking and running share one leg and arm cycle, and a zombie adds a reaching
 * pose on top; the other clips are small key tables or loops of their own. Cyclic motions end on
 * the pose they start with, so repeating them shows no jump. One function picks a clip by name,
 * and another registers the whole list with an animator.
 */
#include "content/art/HumanoidClips.h"

#include <algorithm>

#include "content/art/Humanoid.h"
#include "platform/animation/Animator.h"

namespace velkrin::art {
namespace {

using namespace bones;
// Equals the pelvis offset in the body table. Pelvis keys hold full positions rather than
// differences, so the two values must change together or the body would float or sink.
constexpr float kHip = 0.95f;

/// Legs and arms swinging in opposition over one cycle of `length` seconds. A positive X
/// angle swings a hanging limb backwards.
void gait(AnimationClip& c, float length, float legSwing, float knee, float armSwing, float elbow,
          float bob) {
    // Five keys at quarter cycles; the fifth repeats the first. At the start the left leg is in
    // front and the right arm with it.
    for (int i = 0; i <= 4; ++i) {
        float t = length * float(i) / 4;
        float s = (i % 4 == 0) ? 1.0f : (i == 2 ? -1.0f : 0.0f);  // swing phase: +1, 0, -1, 0
        c.rotate(kUpperLegL, t, {-legSwing * s, 0, 0});
        c.rotate(kUpperLegR, t, {legSwing * s, 0, 0});
        // The knee bends most while its leg passes under the body.
        c.rotate(kLowerLegL, t, {i == 3 ? knee : knee * 0.2f, 0, 0});
        // The right leg travels from back to front between keys 0 and 2 and passes the body at key
        // 1; the left does so at key 3. At the other keys a fifth of the bend remains, 7 degrees
        // for a walk with 35.
        c.rotate(kLowerLegR, t, {i == 1 ? knee : knee * 0.2f, 0, 0});
        // The sign is opposite to that of the leg on the same side. The small Z angle holds each
        // arm away from the torso, negative on the left and positive on the right.
        c.rotate(kUpperArmL, t, {armSwing * s, 0, -4});
        c.rotate(kUpperArmR, t, {-armSwing * s, 0, 4});
        c.rotate(kLowerArmL, t, {-elbow, 0, 0});
        c.rotate(kLowerArmR, t, {-elbow, 0, 0});
        // The pelvis is lowest when the legs are spread and at full height when one passes the
        // other: 0.925 and 0.95 m in a walk.
        c.move(kPelvis, t, {0, kHip - (i % 2 == 1 ? 0.0f : bob), 0});
    }
}

/// A zombie's arms reach forward, swaying, whatever the legs do.
void reach(AnimationClip& c, float length, float lift) {
    for (int i = 0; i <= 2; ++i) {
        float t = length * float(i) / 2, s = i == 1 ? 1.0f : -1.0f;
        // The arms sway against each other: with a lift of 80 the left goes -86, -74, -86 while
        // the right goes -74, -86, -74.
        c.rotate(kUpperArmL, t, {-lift + 6 * s, 0, -6});
        c.rotate(kUpperArmR, t, {-lift - 6 * s, 0, 6});
        c.rotate(kLowerArmL, t, {-10, 0, 0});
        c.rotate(kLowerArmR, t, {-10, 0, 0});
        c.rotate(kTorso, t, {14, 4 * s, 3 * s});
        c.rotate(kHead, t, {-8, 0, 12 + 4 * s});
    }
}

std::shared_ptr<AnimationClip> idle(bool zombie) {
    auto c = std::make_shared<AnimationClip>("idle", zombie ? 3.0f : 2.5f, true);
    float l = c->length();
    for (float t : {0.0f, l * 0.5f, l}) {
        // The exact comparison holds because the list contains the very same expression.
        float in = t == l * 0.5f ? 1.0f : 0.0f;  // breath in at half time
        // The living lean back a little with the breath, 0 to -1.5 degrees; a zombie is hunched at
        // 16 and sinks to 19.
        c->rotate(kTorso, t, {zombie ? 16 + 3 * in : -1.5f * in, 0, zombie ? 4 * in : 0});
        c->rotate(kHead, t, {zombie ? -5.0f : 2 * in, zombie ? 8 * in - 4 : 0, zombie ? 14.0f : 0});
        c->rotate(kUpperArmL, t, {zombie ? -25 + 5 * in : 3, 0, -5 - 2 * in});
        c->rotate(kUpperArmR, t, {zombie ? -20 - 5 * in : 3, 0, 5 + 2 * in});
        c->rotate(kLowerArmL, t, {-8, 0, 0});
        c->rotate(kLowerArmR, t, {-8, 0, 0});
        c->move(kPelvis, t, {0, kHip - 0.01f * in - (zombie ? 0.03f : 0), 0});
    }
    return c;
}

std::shared_ptr<AnimationClip> walk(bool zombie) {
    auto c = std::make_shared<AnimationClip>("walk", zombie ? 1.5f : 1.05f, true);
    // A zombie takes shorter strides, 18 against 26 degrees, in a longer cycle.
    gait(*c, c->length(), zombie ? 18 : 26, zombie ? 25 : 35, 22, 12, 0.025f);
    if (zombie) reach(*c, c->length(), 80);
    return c;
}

std::shared_ptr<AnimationClip> run(bool zombie) {
    auto c = std::make_shared<AnimationClip>("run", 0.62f, true);
    gait(*c, c->length(), 42, 80, 45, 75, 0.06f);
    // The lean is constant, so two equal keys at the ends are enough.
    for (float t : {0.0f, c->length()}) c->rotate(kTorso, t, {zombie ? 20.0f : 12.0f, 0, 0});
    if (zombie) reach(*c, c->length(), 70);
    return c;
}

std::shared_ptr<AnimationClip> attack() {
    auto c = std::make_shared<AnimationClip>("attack", 0.9f, true);
    // Time, arm angle, torso lean. The arms start raised at -150, wind up to -160 and then strike
    // down to -40 within 0.2 s while the torso leans from 5 to 25 degrees.
    const float keys[][3] = {
        {0.0f, -150, 10}, {0.35f, -160, 5}, {0.55f, -40, 25}, {0.9f, -150, 10}};
    for (auto& k : keys) {
        c->rotate(kUpperArmL, k[0], {k[1], 0, -8});
        c->rotate(kUpperArmR, k[0], {k[1] + 10, 0, 8});
        c->rotate(kLowerArmL, k[0], {-20, 0, 0});
        c->rotate(kLowerArmR, k[0], {-20, 0, 0});
        c->rotate(kTorso, k[0], {k[2], 0, 0});
        // The head turns back by half the lean, so the face stays up during the blow.
        c->rotate(kHead, k[0], {-k[2] * 0.5f, 0, 0});
    }
    return c;
}

std::shared_ptr<AnimationClip> hurt() {
    auto c = std::make_shared<AnimationClip>("hurt", 0.5f, false);
    // Time and strength of the jolt: it peaks after 0.1 s and fades over the next 0.4 s. Every
    // angle is multiplied by the strength, so the clip starts and ends in the unrotated pose.
    const float keys[][2] = {{0.0f, 0}, {0.1f, 1}, {0.5f, 0}};
    for (auto& k : keys) {
        c->rotate(kTorso, k[0], {-18 * k[1], 8 * k[1], 0});
        c->rotate(kHead, k[0], {-20 * k[1], 0, 10 * k[1]});
        c->rotate(kUpperArmL, k[0], {-30 * k[1], 0, -25 * k[1]});
        c->rotate(kUpperArmR, k[0], {-20 * k[1], 0, 30 * k[1]});
    }
    return c;
}

/// A fall on the back (`direction` -1) or on the face (+1), turning about the pelvis.
std::shared_ptr<AnimationClip> death(const char* name, float direction) {
    auto c = std::make_shared<AnimationClip>(name, 1.2f, false);
    // Time and progress of the fall. It overshoots to 1.05, or 94.5 degrees, and settles back to
    // 90, like a body hitting the ground.
    const float keys[][2] = {{0.0f, 0}, {0.35f, 0.25f}, {0.9f, 1.05f}, {1.2f, 1}};
    float legs = direction > 0 ? 1.0f : 0.0f;  // a forward fall folds the legs straight
    for (auto& k : keys) {
        float f = k[1];
        c->rotate(kPelvis, k[0], {90 * direction * f, 0, 0});
        // Progress is capped for the height alone, so the overshoot does not push the pelvis below
        // its resting 0.15 m.
        c->move(kPelvis, k[0], {0, kHip - 0.8f * std::min(f, 1.0f), 0.2f * direction * f});
        c->rotate(kUpperLegL, k[0], {-20 * legs * f, 0, -8 * f});
        c->rotate(kUpperLegR, k[0], {-15 * legs * f, 0, 10 * f});
        c->rotate(kLowerLegL, k[0], {20 * f, 0, 0});
        c->rotate(kUpperArmL, k[0], {-60 * f, 0, -70 * f});
        c->rotate(kUpperArmR, k[0], {-40 * f, 0, 80 * f});
        c->rotate(kHead, k[0], {-20 * direction * f, 25 * f, 0});
    }
    return c;
}

std::shared_ptr<AnimationClip> scream() {
    auto c = std::make_shared<AnimationClip>("scream", 1.6f, true);
    for (int i = 0; i <= 8; ++i) {
        float t = 1.6f * float(i) / 8;
        // The shake is zero at both ends and flips sign every 0.2 s in between.
        float shake = (i == 0 || i == 8) ? 0.0f : (i % 2 == 0 ? 1.0f : -1.0f);
        c->rotate(kTorso, t, {-12, 0, 0});
        c->rotate(kHead, t, {-35, 4 * shake, 0});
        c->rotate(kUpperArmL, t, {-40, 0, -55 + 5 * shake});
        c->rotate(kUpperArmR, t, {-40, 0, 55 + 5 * shake});
        c->rotate(kLowerArmL, t, {-50, 0, 0});
        c->rotate(kLowerArmR, t, {-50, 0, 0});
    }
    return c;
}

std::shared_ptr<AnimationClip> talk() {
    auto c = std::make_shared<AnimationClip>("talk", 2.0f, true);
    // Time and strength of the gesture: two beats, with a dip to 0.3 between them. The right arm
    // does the talking; the left is held still.
    const float keys[][2] = {{0.0f, 0}, {0.5f, 1}, {1.0f, 0.3f}, {1.5f, 0.9f}, {2.0f, 0}};
    for (auto& k : keys) {
        c->rotate(kHead, k[0], {5 * k[1] - 2, 8 * k[1] - 4, 0});
        c->rotate(kUpperArmR, k[0], {-25 - 15 * k[1], 0, 10});
        c->rotate(kLowerArmR, k[0], {-55 - 20 * k[1], 0, 0});
        c->rotate(kUpperArmL, k[0], {3, 0, -5});
        c->rotate(kTorso, k[0], {0, 6 * k[1] - 3, 0});
    }
    return c;
}

}  // namespace

// Names must match exactly. The zombie flag changes only idle, walk and run, and each call builds
// a new clip.
std::shared_ptr<AnimationClip> makeHumanoidClip(const std::string& name, bool zombie) {
    if (name == "idle") return idle(zombie);
    if (name == "walk") return walk(zombie);
    if (name == "run") return run(zombie);
    if (name == "attack") return attack();
    if (name == "hurt") return hurt();
    if (name == "death_1") return death("death_1", -1);
    if (name == "death_2") return death("death_2", 1);
    if (name == "scream") return scream();
    if (name == "talk") return talk();
    return nullptr;
}

void addHumanoidStates(Animator& animator, bool zombie) {
    // Every name in the list needs a branch in makeHumanoidClip, or a null clip would be handed to
    // the animator.
    for (const char* name : kHumanoidClips) animator.addState(name, makeHumanoidClip(name, zombie));
    animator.defaultState = "idle";
}

}  // namespace velkrin::art
