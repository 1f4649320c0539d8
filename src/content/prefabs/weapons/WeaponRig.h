#pragma once
#include <memory>
#include <vector>

#include "platform/core/Ref.h"

namespace velkrin {
class Camera;
class ClipPlayer;
class Engine;
class Object;
class FPSPlayer;
class InputControl;
class PlayerWeapons;
class WeaponBehavior;
class WeaponEffects;
class WeaponHitTargets;
}  // namespace velkrin

namespace velkrin::content {

struct GunCatalog;

/// The parts of the player that the weapons use, as built by `buildWeaponRig`.
struct WeaponRig {
    Ref<Object> camera;        // "Main Camera"
    Ref<Camera> weaponCamera;  // "Weapon Camera", under the main camera: the view model
    Ref<Object> holder;        // "Weapons", under the camera
    // Between the holder and the weapons: "WeaponPivot" with the step and landing nods, and
    // under it "SprintPose" with the sprint poses.
    Ref<ClipPlayer> pivotClips;
    Ref<ClipPlayer> sprintClips;
    Ref<PlayerWeapons> inventory;
    Ref<WeaponEffects> effects;
    Ref<InputControl> input;
    std::vector<Ref<WeaponBehavior>> weapons;  // in weapon-number order
};

/// The object pool of a mission with the entries the weapons use (see pool_entries).
Object* buildWeaponPool(Engine& engine);
/// The player object "FPS Player", tagged "ME", with its hit points, and the object pool its
/// weapons draw from: what every scene with a player starts from before `buildWeaponRig`.
Object* createPlayerObject(Engine& engine);
/// The impact, explosion, tracer and bubble effects and their `WeaponEffects`, on `holder`.
WeaponEffects* buildWeaponEffects(Engine& engine, Object& holder);

/// Builds the camera rig on the player object (camera clips, "Main Camera" with the look and
/// camera control, the weapon holder with its three audio sources and the effects) and every
/// weapon of the catalogue under the holder, all put away. The player object gets the walker,
/// input and aim state the weapons read.
WeaponRig buildWeaponRig(Engine& engine, Object& player, const GunCatalog& catalog,
                         std::shared_ptr<const WeaponHitTargets> hitTargets);

/// Gives the player weapon `number` and draws it through the inventory.
void drawWeapon(WeaponRig& rig, int number);

}  // namespace velkrin::content
