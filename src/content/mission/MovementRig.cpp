/*
 * Turns a player object and its weapon rig into one walking, aiming whole by adding components and
 * setting the pointers between them. addPlayerMovement first gathers the parts that must already
 * exist, then builds the body, the bobs and footsteps, the pivot and sway, and last the links of
 * the sights and camera. Later steps use pointers made by earlier ones, so the order matters. The
 * helpers take step sounds from the shared SoundLibrary and shift each gun's poses to where the
 * rig holds it.
 */
#include "content/mission/MovementRig.h"

#include <string>

#include "content/prefabs/weapons/WeaponRig.h"
#include "content/sound/BreathSounds.h"
#include "content/sound/SoundLibrary.h"
#include "platform/core/Object.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "player/CameraControl.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/Footsteps.h"
#include "player/GunSway.h"
#include "player/HorizontalBob.h"
#include "player/InputControl.h"
#include "player/Ironsights.h"
#include "player/PlayerWeapons.h"
#include "player/SmoothMouseLook.h"
#include "player/VerticalBob.h"
#include "player/WeaponBehavior.h"
#include "player/WeaponPivot.h"

namespace velkrin::content {

namespace {
constexpr float kBodyMass = 75;
constexpr float kCapsuleRadius = 0.4f;
constexpr float kStandingEyeAboveCentre = 0.65f;  // eyes 1.65 m above the feet
constexpr float kSightAboveModel = 0.07f;         // the sights' height on the view models
constexpr float kSightBelowEye = 0.012f;

Footsteps::Surface steps(const char* surface, float volume = 0.6f) {
    const SoundLibrary& s = SoundLibrary::shared();
    Footsteps::Surface out;
    out.volume = volume;
    for (int variant = 1; variant <= 3; ++variant)
        out.clips.push_back(s.get("step." + std::string(surface) + "." + std::to_string(variant)));
    return out;
}

void addFootsteps(Footsteps& f) {
    const SoundLibrary& s = SoundLibrary::shared();
    f.defaultSurface = f.stone = steps("concrete");
    f.dirt = steps("dirt");
    f.grass = steps("grass");
    f.gravel = steps("gravel");
    f.sand = steps("sand");
    f.wood = steps("wood");
    f.metal = steps("metal");
    f.water = steps("water");
    f.climb = steps("metal", 0.4f);
    f.proneSteps = steps("dirt", 0.3f);
    f.dirtLand = s.get("land.dirt");
    f.stoneLand = s.get("land.concrete");
    f.woodLand = s.get("land.wood");
    f.metalLand = s.get("land.metal");
    f.waterLand = s.get("land.water");
}

/// The gun's poses are its local positions under the holder: at the hip around where the
/// rig placed it, and at the sights with its top just under the eye, in the middle of the view.
void gunPoses(WeaponBehavior& gun) {
    Vec3 rest = gun.transform().localPosition();
    // Adds to the hip pose instead of replacing it, so this must run once per gun: a second run
    // would add the rest position twice. The sprint pose takes over only the depth.
    gun.weaponUnzoomPosition += rest;
    gun.weaponSprintPosition.z += rest.z;
    // Set outright, with x at 0 to centre the gun. The height is -0.07 - 0.012 = -0.082, and a gun
    // resting at z 0.5 comes back to 0.46.
    gun.weaponZoomPosition = {0, -kSightAboveModel - kSightBelowEye, rest.z - 0.04f};
}
}  // namespace

void addPlayerMovement(Object& player, WeaponRig& rig) {
    auto* fps = player.getComponent<FPSPlayer>();
    auto* walker = player.getComponent<FPSRigidBodyWalker>();
    auto* sights = player.getComponent<Ironsights>();
    auto* capsule = player.getComponent<CapsuleCollider>();
    Object* camera = rig.camera.get();
    Object* holder = rig.holder.get();
    // Checked before anything is changed, so a player or rig lacking one of these is left as it
    // was instead of half wired.
    if (!fps || !walker || !sights || !capsule || !camera || !holder) return;
    capsule->setRadius(kCapsuleRadius);
    walker->standingCamHeight = kStandingEyeAboveCentre;
    auto* body = player.addComponent<Rigidbody>();
    body->setMass(kBodyMass);
    // Without this, collisions would tip the upright capsule over.
    body->setFreezeRotation(true);
    walker->RigidbodyComponent = body;
    const BreathSounds& breaths = breathSounds();
    walker->jumpfx = breaths.jump;
    walker->catchBreath = breaths.catchBreath;
    walker->gasp = breaths.gasp;
    walker->capsule = capsule;

    auto* hbob = player.addComponent<HorizontalBob>();
    auto* vbob = player.addComponent<VerticalBob>();
    auto* footsteps = player.addComponent<Footsteps>();
    addFootsteps(*footsteps);
    walker->FootstepsComponent = footsteps;
    auto* pivot = holder->addComponent<WeaponPivot>();
    pivot->FPSWalkerComponent = walker;
    pivot->animationComponent = rig.pivotClips;
    vbob->WeaponPivotComponent = pivot;

    // Neither is required above: look is handed on even when null, and control is tested before
    // its links are set.
    auto* look = camera->getComponent<SmoothMouseLook>();
    auto* control = camera->getComponent<CameraControl>();
    auto* sway = holder->addComponent<GunSway>();
    sway->cameraObj = camera;
    sway->FPSPlayerComponent = fps;
    sway->FPSWalkerComponent = walker;
    sway->IronsightsComponent = sights;
    sway->HorizontalBobComponent = hbob;
    sway->MouseLookComponent = look;
    sway->PlayerWeaponsComponent = rig.inventory;

    sights->mainCamera = camera->getComponent<Camera>();
    sights->weaponCamera = rig.weaponCamera;
    sights->MouseLookComponent = look;
    sights->WeaponPivotComponent = pivot;
    sights->PlayerWeaponsComponent = rig.inventory;
    if (control) {
        control->FPSWalkerComponent = walker;
        control->IronsightsComponent = sights;
        control->HorizontalBobComponent = hbob;
        control->VerticalBobComponent = vbob;
    }
    // Empty weapon slots are skipped.
    for (auto& gun : rig.weapons)
        if (gun) gunPoses(*gun);
}

}  // namespace velkrin::content
