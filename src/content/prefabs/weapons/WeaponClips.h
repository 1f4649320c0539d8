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

}  // namespace velkrin::content
