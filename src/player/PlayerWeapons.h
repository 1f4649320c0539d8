#pragma once
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"

namespace velkrin {

class AudioSource;
class CameraControl;
class FPSPlayer;
class FPSRigidBodyWalker;
class MissionEvents;
class InputControl;
class Ironsights;
class WeaponBehavior;

/// The weapon holder's inventory: which weapons the player holds, which one is in hand, and
/// how the hand changes — the shop's two guns at the start (the primary drawn at once),
/// cycling, number keys, holstering, dropping (and the drop at death), the offhand grenade
/// throw with its return, and the grenade display. Entry 0 is empty hands, entry 1 the backup
/// weapon, shop gun n is entry n + 2. The holder follows the main camera.
class PlayerWeapons : public Behaviour {
public:
    static constexpr float kSwitchSeconds = 0.87f;
    static constexpr float kOffhandReturnHead = 0.5f;  // the return from a throw is quicker

    // The rig, set by the builder.
    Ref<Object> playerObj;
    std::vector<Ref<Object>> weaponOrder;
    std::vector<Ref<Object>> grenadeOrder;
    Ref<Object> mainCamTransform;
    ClipRef changesnd;

    int backupWeapon = 1;
    int maxWeapons = 10;
    int firstWeapon = 0;
    int currentWeapon = 0;
    int totalWeapons = 0;
    int grenadeWeapon = 0;
    int currentGrenade = 0;
    int prevWepToGrenIndex = 0;
    bool pullGrenadeState = false;
    bool grenadeThrownState = false;
    bool offhandThrowActive = false;
    bool displayingGrenade = false;
    float grenDisplayTime = 0;
    float switchTime = -10;
    bool switching = false;
    float sprintSwitchTime = 0;
    bool sprintSwitching = false;
    bool dropWeapon = false;
    bool deadDropped = false;
    bool audioPaused = false;
    Color waterMuzzleFlashColor{0.4f, 0.6f, 1.0f, 1.0f};
    // How long an ejected shell rides with the weapon before it flies free.
    float shellParentTime = 0.5f;
    float shellBtParentTime = 0.2f;
    float shellDzParentTime = 0.1f;

    Ref<WeaponBehavior> CurrentWeaponBehaviorComponent;
    Ref<WeaponBehavior> GrenadeWeaponBehaviorComponent;
    Ref<AudioSource> aSource;
    std::vector<Ref<AudioSource>> aSources;
    Ref<InputControl> InputComponent;
    Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    Ref<FPSPlayer> FPSPlayerComponent;
    Ref<Ironsights> IronsightsComponent;
    Ref<CameraControl> CameraControlComponent;
    Ref<MissionEvents> Ob_GPmanaer;

    void start() override;
    void update() override;
    void lateUpdate() override;

    /// Draws weapon `index` (0 puts the weapon away); refused silently when it is not held,
    /// cannot be selected, the walker hides the weapon or a grenade pull is held.
    void SelectWeapon(int index, bool isOffhandThrow = false, bool endOffhandThrow = false);
    void DropWeapon(int weapon);
    void UpdateTotalWeapons();
    void GiveAllWeaponsAndAmmo();

    /// The weapon at an index of `weaponOrder`, or null.
    WeaponBehavior* weaponAt(int index) const;
    int weaponCount() const { return static_cast<int>(weaponOrder.size()); }

private:
    Routine selectRoutine(int index, bool isOffhandThrow, bool endOffhandThrow);
    Routine DisplayGrenadeSwitch();
    void putAway(WeaponBehavior& current, bool isOffhandThrow);
    void draw(int index, bool endOffhandThrow);
    bool inputsAllowed() const;
    void handleInputs();
    void matchOwnedGrenades();
    void grenadeDisplay();
    void offhandThrow();
    void dropInput();
    void deathDrop();
    void cycle();
    void numberInputs();
    void timersAndPause();
    bool candidate(int index, bool afterDrop) const;
    /// Next (or previous) held, selectable weapon from the one in hand, wrapping round.
    int nextCandidate(bool afterDrop) const;
    int previousCandidate() const;
    float now() const;
    float levelTime() const;
};

}  // namespace velkrin
