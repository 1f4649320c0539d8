#pragma once
#include <memory>
#include <vector>

#include "content/prefabs/weapons/WeaponModels.h"

namespace velkrin {
class AnimationClip;
}

namespace velkrin::content {

struct GunSpec;

/// The view model's clips for its kind and timing: "Fire", "Ready", "Reload", "Neutral",
/// "Pull", "Melee", "MeleeSwingLeft" and "MeleeSwingRight", on the node "Model".
std::vector<std::shared_ptr<const AnimationClip>> makeWeaponClips(const GunSpec& gun,
                                                                  const GunModelPoints& points);
/// The camera's reload and switch clips, on the node "CameraBob": "CameraReloadMP5",
/// "CameraReloadAK47", "CameraReloadPistol", "CameraReloadSingle", "CameraSwitch".
std::vector<std::shared_ptr<const AnimationClip>> makeCameraClips();
/// The sprint poses of the gun, "RifleSprinting" and "PistolSprinting", on the animated node
/// itself; each holds its last pose, and played backward brings the gun back.
std::vector<std::shared_ptr<const AnimationClip>> makeSprintClips();
/// The step, jump and landing nods of the weapon pivot, "WeaponPivotVert", "WeaponPivotJump"
/// and "WeaponPivotLand", on the animated node itself.
std::vector<std::shared_ptr<const AnimationClip>> makePivotClips();

}  // namespace velkrin::content
