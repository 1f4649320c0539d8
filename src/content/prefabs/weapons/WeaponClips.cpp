/*
 * Makes the animation clips of guns, camera and weapon pivot from a few key poses written in code.
 * nodePoses is the base for the gun and pivot clips: it lays down a rest key, the given poses and,
 * if asked, a closing rest key. makeWeaponClips fits the fire and reload clips to a gun's own
 * timing and gives the other moves fixed lengths, while the camera, sprint and pivot sets are the
 * same for every gun.
 */
#include "content/prefabs/weapons/WeaponClips.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "content/data/GunCatalog.h"
#include "platform/animation/AnimationClip.h"

namespace velkrin::content {

namespace {

constexpr const char* kModel = "Model";
constexpr float kMagazineReloadSpeed = 1.15f;  // the weapon's "Reload" speed for magazines
constexpr float kShellReloadSpeed = 0.7f;      // and while more shells follow

using Clip = std::shared_ptr<AnimationClip>;

using PoseKeys = std::initializer_list<std::tuple<float, Vec3, Vec3>>;

/// A clip of poses of a node: (time, offset, Euler degrees) from rest, and back to rest at
/// the end when it `returns` (else it holds its last pose).
Clip nodePoses(const std::string& node, const std::string& name, float length, PoseKeys keys,
               bool returns = true) {
    auto clip = std::make_shared<AnimationClip>(name, length, false);
    clip->move(node, 0, Vec3(0)).rotate(node, 0, Vec3(0));
    for (const auto& [t, at, euler] : keys) clip->move(node, t, at).rotate(node, t, euler);
    // Without this closing key the last pose given is also the last key, which is how the sprint
    // clips stay in their pose.
    if (returns) clip->move(node, length, Vec3(0)).rotate(node, length, Vec3(0));
    return clip;
}

/// A clip of poses of the model, rest at both ends.
Clip poses(const std::string& name, float length, PoseKeys keys) {
    return nodePoses(kModel, name, length, keys);
}

Clip fireClip(const GunSpec& gun) {
    // How far the gun jumps back by kind; the last value is for kinds not named here, such as
    // rifles.
    float back = gun.kind == "sniper"    ? 0.07f
                 : gun.kind == "shotgun" ? 0.08f
                 : gun.kind == "pistol"  ? 0.035f
                 : gun.kind == "smg"     ? 0.018f
                                         : 0.03f;
    float pitch = gun.kind == "pistol" ? -14.0f : -gun.kickUp * 0.6f;
    // The clip takes 90% of fireRate, kept between 0.09 and 0.35 s: a fireRate of 0.2 gives 0.18
    // s, while 1.0 would give 0.9 and is cut to 0.35.
    float length = std::min(0.35f, std::max(0.09f, gun.fireRate * 0.9f));
    if (gun.kind == "grenade")  // the throw: the arm swings forward and down
        return poses(
            "Fire", 0.45f,
            {{0.15f, {0, 0.06f, 0.25f}, {40, 0, 0}}, {0.3f, {0, -0.3f, 0.2f}, {70, 0, 0}}});
    // The kick peaks after a quarter of the clip and settles over the rest, so it is sharp going
    // back and softer coming home.
    return poses("Fire", length, {{length * 0.25f, {0, 0.006f, -back}, {pitch, 0, 0}}});
}

Clip magazineReload(const GunSpec& gun, const GunModelPoints& points) {
    // Made longer by the speed it is played at, so that it lasts reloadTime on screen: 2 s becomes
    // a 2.3 s clip, and 2.3 / 1.15 = 2. The constant must match the weapon's playing speed.
    float length = gun.reloadTime * kMagazineReloadSpeed;
    Clip clip = poses("Reload", length,
                      {{length * 0.18f, {0, -0.07f, 0}, {18, 0, -30}},
                       {length * 0.8f, {0, -0.07f, 0}, {18, 0, -30}},
                       {length * 0.9f, {0, -0.02f, 0}, {5, 0, -8}}});
    if (points.hasMagazine) {
        // The keys are the magazine's rest position plus an offset, since its rest is not at zero
        // as the model's is. It drops, stays away and returns between 25% and 75% of the clip,
        // inside the stretch from 18% to 80% in which the gun is held tilted.
        Vec3 rest = points.magazineRest;
        clip->move("Magazine", 0, rest)
            .move("Magazine", length * 0.25f, rest)
            .move("Magazine", length * 0.4f, rest + Vec3(0, -0.35f, 0))
            .move("Magazine", length * 0.6f, rest + Vec3(0, -0.35f, 0))
            .move("Magazine", length * 0.75f, rest);
    }
    return clip;
}

Clip shellReload(const GunSpec& gun) {
    // Here the playing speed is below 1, so the clip is shorter than reloadTime: 0.6 s gives 0.42
    // s, which lasts 0.6 s at speed 0.7.
    float length = gun.reloadTime * kShellReloadSpeed;
    return poses("Reload", length,
                 {{length * 0.3f, {0.02f, -0.05f, 0}, {10, 0, 25}},
                  {length * 0.6f, {0.02f, -0.06f, 0.02f}, {12, 0, 28}}});
}

Clip cameraClip(const char* name, float length, const Vec3& dip) {
    auto clip = std::make_shared<AnimationClip>(name, length, false);
    // The view reaches the full dip at 30%, eases to 60% of it by 70% and then levels out: a 3
    // degree dip is at 1.8 by then.
    clip->rotate("CameraBob", 0, Vec3(0))
        .rotate("CameraBob", length * 0.3f, dip)
        .rotate("CameraBob", length * 0.7f, dip * 0.6f)
        .rotate("CameraBob", length, Vec3(0));
    return clip;
}

}  // namespace

std::vector<std::shared_ptr<const AnimationClip>> makeWeaponClips(const GunSpec& gun,
                                                                  const GunModelPoints& points) {
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    clips.push_back(fireClip(gun));
    // This pose sits at time 0, where nodePoses has already put a rest key; the rise from below
    // relies on the later key counting.
    clips.push_back(poses("Ready", 0.45f, {{0.0f, {0, -0.25f, -0.05f}, {45, 0, 0}}}));
    clips.push_back(gun.shellsPerReload > 0 ? shellReload(gun) : magazineReload(gun, points));
    // With no poses, only the rest keys at both ends remain, which holds the model at rest.
    clips.push_back(poses("Neutral", 0.1f, {}));
    // The arm draws back for 0.4 s and has only the last 0.1 s to return.
    clips.push_back(poses("Pull", 0.5f, {{0.4f, {0.04f, 0.06f, -0.16f}, {-30, 0, 0}}}));
    clips.push_back(poses("Melee", 0.3f, {{0.12f, {0, 0.02f, 0.14f}, {-10, 0, 0}}}));
    clips.push_back(poses("MeleeSwingLeft", 0.35f, {{0.15f, {-0.1f, 0, 0.1f}, {0, -30, 10}}}));
    clips.push_back(poses("MeleeSwingRight", 0.35f, {{0.15f, {0.1f, 0, 0.1f}, {0, 30, -10}}}));
    return clips;
}

std::vector<std::shared_ptr<const AnimationClip>> makeCameraClips() {
    return {cameraClip("CameraReloadMP5", 1.6f, {3, 0, -2}),
            cameraClip("CameraReloadAK47", 1.9f, {4, 1, -4}),
            cameraClip("CameraReloadPistol", 1.2f, {2, 0, -1.5f}),
            cameraClip("CameraReloadSingle", 0.5f, {1, 0, -1}),
            cameraClip("CameraSwitch", 0.4f, {2, 0, 0})};
}

std::vector<std::shared_ptr<const AnimationClip>> makeSprintClips() {
    // A rifle swings across the chest, muzzle down and to the left; a pistol drops low.
    return {
        nodePoses("", "RifleSprinting", 1, {{1, {-0.06f, -0.03f, -0.02f}, {12, -32, 14}}}, false),
        nodePoses("", "PistolSprinting", 1, {{1, {0, -0.06f, -0.03f}, {28, -8, 0}}}, false)};
}

std::vector<std::shared_ptr<const AnimationClip>> makePivotClips() {
    // These come back to rest, unlike the sprint poses. Jump lifts and tips the gun one way,
    // landing drops it and tips it the other, and landing peaks sooner (0.1 s against 0.15).
    return {nodePoses("", "WeaponPivotVert", 1, {{0.5f, {0, -0.006f, 0}, {1.2f, 0, 0}}}),
            nodePoses("", "WeaponPivotJump", 0.4f, {{0.15f, {0, 0.012f, -0.01f}, {-2.5f, 0, 0}}}),
            nodePoses("", "WeaponPivotLand", 0.35f, {{0.1f, {0, -0.02f, 0}, {4, 0, 0}}})};
}

}  // namespace velkrin::content
