/*
 * Keeps the player's weapon objects, of which one is switched on at a time, and moves between them
 * on key presses, grenade throws, drops and death. Each change goes through SelectWeapon(), whose
 * routine checks the request, puts the old weapon away, waits out a short dip and calls draw(),
 * where currentWeapon takes its new index. update() matches the grenade count first, handles
 * inputs when they are allowed and refreshes the timers last. Grenade displays and offhand throws
 * remember the weapon to come back to in prevWepToGrenIndex, and a drop leaves dropWeapon set for
 * cycle() to pick a replacement.
 */
#include "player/PlayerWeapons.h"

#include "platform/animation/ClipPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "player/CameraControl.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/InputControl.h"
#include "player/Ironsights.h"
#include "player/WeaponBehavior.h"
#include "state/CarriedGuns.h"
#include "state/MissionEvents.h"
#include "state/PlayerPref.h"

namespace velkrin {

namespace {
constexpr float kSoundAndCameraAfter = 1;  // level seconds before a select is heard and seen
constexpr float kDipAfter = 2;             // level seconds before a select dips the gun
constexpr float kDipSeconds = 0.2f;
constexpr float kSwitchDip = -0.4f;
// Longer than the one second after which DisplayGrenadeSwitch() goes back, so displayingGrenade
// still covers that return: shown at 10 s, back at 11 s, cleared after 12 s.
constexpr float kGrenadeDisplaySeconds = 2;
constexpr float kSprintSwitchSeconds = 0.44f;
}  // namespace

float PlayerWeapons::now() const {
    return static_cast<float>(engine().time().time);
}

float PlayerWeapons::levelTime() const {
    return static_cast<float>(engine().time().timeSinceLevelLoad);
}

// Null for an index off the list, an empty slot or an object without a WeaponBehavior, so callers
// may pass an unchecked index as long as they test the result.
WeaponBehavior* PlayerWeapons::weaponAt(int index) const {
    if (index < 0 || index >= weaponCount() || !weaponOrder[static_cast<size_t>(index)])
        return nullptr;
    return weaponOrder[static_cast<size_t>(index)]->getComponent<WeaponBehavior>();
}

// ---- Scene start --------------------------------------------------------------------------

void PlayerWeapons::start() {
    // Only guns the save owns: a fresh save's stored choice names one it has not bought.
    CarriedGuns carried =
        carriedGuns(engine().prefs(), PlayerPref::primarygun, PlayerPref::secondarygun);
    // Carried gun numbers start two places into weaponOrder: a primary of 0 is weapon 2.
    firstWeapon = carried.primary + 2;
    PlayerPref::CurrentGunIndex = firstWeapon;
    for (int shopGun : {firstWeapon, carried.secondary + 2})
        if (WeaponBehavior* w = weaponAt(shopGun)) w->haveWeapon = true;
    if (Object* player = playerObj.get()) {
        InputComponent = player->getComponent<InputControl>();
        FPSWalkerComponent = player->getComponent<FPSRigidBodyWalker>();
        FPSPlayerComponent = player->getComponent<FPSPlayer>();
        IronsightsComponent = player->getComponent<Ironsights>();
        aSource = player->addComponent<AudioSource>();
        aSource->spatialBlend = 0;
        aSource->playOnAwake = false;
    }
    if (mainCamTransform) CameraControlComponent = mainCamTransform->getComponent<CameraControl>();
    if (WeaponBehavior* first = weaponAt(firstWeapon)) CurrentWeaponBehaviorComponent = first;
    for (AudioSource* s : object().getComponents<AudioSource>()) aSources.emplace_back(s);
    // Must come before grenadeWeapon is read from weaponNumber below, because that number is later
    // used as an index into weaponOrder.
    for (int i = 0; i < weaponCount(); ++i)
        if (WeaponBehavior* w = weaponAt(i)) w->weaponNumber = i;
    currentGrenade = 0;
    if (!grenadeOrder.empty() && grenadeOrder[0])
        GrenadeWeaponBehaviorComponent = grenadeOrder[0]->getComponent<WeaponBehavior>();
    if (GrenadeWeaponBehaviorComponent)
        grenadeWeapon = GrenadeWeaponBehaviorComponent->weaponNumber;
    matchOwnedGrenades();
    SelectWeapon(firstWeapon);
    // The backup weapon can't be dropped by key and doesn't count as a carried gun. This has to be
    // set before the count that follows.
    if (WeaponBehavior* backup = weaponAt(backupWeapon))
        backup->droppable = backup->addsToTotalWeaps = false;
    UpdateTotalWeapons();
    if (weaponAt(currentWeapon)) {
        PlayerPref::CurrentWeaponName = weaponOrder[static_cast<size_t>(currentWeapon)]->name();
        PlayerPref::CurrentGun = weaponOrder[static_cast<size_t>(currentWeapon)];
    }
    // Otherwise Ob_GPmanaer is not set here, and offhandThrow() skips its call when it is null.
    if (PlayerPref::is_apply_chang)
        Ob_GPmanaer = missionEvents(engine());
}

// ---- Selecting ----------------------------------------------------------------------------

void PlayerWeapons::SelectWeapon(int index, bool isOffhandThrow, bool endOffhandThrow) {
    startRoutine("SelectWeapon", selectRoutine(index, isOffhandThrow, endOffhandThrow));
}

Routine PlayerWeapons::selectRoutine(int index, bool isOffhandThrow, bool endOffhandThrow) {
    // Cleared ahead of the checks, so even a refused select ends the pending switch that a drop
    // asked for.
    dropWeapon = false;
    WeaponBehavior* target = weaponAt(index);
    bool hidden = FPSWalkerComponent && FPSWalkerComponent->hideWeapon;
    // Index 0 may be selected without being owned, since selecting any other weapon takes its
    // haveWeapon away. A weapon outside the cycle comes up only for an offhand throw, and nothing
    // is selected while the weapon is hidden or a grenade is pulled.
    if (!target || (!target->haveWeapon && index != 0) ||
        (!target->cycleSelect && !isOffhandThrow) || hidden || pullGrenadeState)
        co_return;
    Ref<Object> targetObj = weaponOrder[static_cast<size_t>(index)];
    // PlayerPref names the new gun from here on, while currentWeapon keeps the old index until
    // draw() runs after the dip.
    PlayerPref::CurrentWeaponName = targetObj->name();
    PlayerPref::CurrentGun = targetObj;
    PlayerPref::CurrentGunIndex = index;
    // With haveWeapon off, candidate() passes over index 0 while another weapon is selected.
    if (index != 0)
        if (WeaponBehavior* hands = weaponAt(0)) hands->haveWeapon = false;
    if (FPSPlayerComponent) FPSPlayerComponent->zoomed = false;
    WeaponBehavior* current = CurrentWeaponBehaviorComponent.get();
    if (current) putAway(*current, isOffhandThrow);
    // Taken before the dip, so the wait counts towards kSwitchSeconds.
    switchTime = now();
    // Keeps a select in the level's first second, such as the one from start(), silent and without
    // camera movement.
    if (levelTime() > kSoundAndCameraAfter) {
        if (!offhandThrowActive && !displayingGrenade && aSource && changesnd &&
            PlayerPref::IsSoundOn)
            aSource->playOneShot(changesnd, 1);
        if (current && current->CameraAnimationComponent) {
            ClipPlayer& camera = *current->CameraAnimationComponent;
            // Rewound to its beginning, so a second switch soon after the first plays the whole
            // movement again. The clip belongs to the weapon being put away.
            if (AnimationState* s = camera["CameraSwitch"]) {
                s->speed = 1;
                s->time = 0;
                camera.crossFade("CameraSwitch", 0.1f);
            }
        }
    }
    // The dip is held for 0.2 s and undone in draw(). Earlier in the level there is no wait, and
    // the weapon is drawn straight away.
    if (levelTime() > kDipAfter) {
        if (IronsightsComponent) IronsightsComponent->switchMove = kSwitchDip;
        co_await wait(kDipSeconds);
    }
    // Only the index and the flag are carried across the wait; draw() looks the weapon up again
    // instead of relying on a pointer taken before it.
    draw(index, endOffhandThrow);
}

// The weapon put away: its flashlight off, a shell-by-shell reload broken off.
void PlayerWeapons::putAway(WeaponBehavior& current, bool isOffhandThrow) {
    // Tests `reloading`, so it has to run before that flag is cleared below. Resetting
    // bulletsReloaded makes the next shell-by-shell reload count from zero.
    if (current.isShellByShell() && IronsightsComponent && IronsightsComponent->reloading &&
        current.WeaponAnimationComponent)
        if (AnimationState* neutral = (*current.WeaponAnimationComponent)["Neutral"]) {
            neutral->speed = 1.5f;
            current.WeaponAnimationComponent->play("Neutral");
            current.bulletsReloaded = 0;
        }
    if (IronsightsComponent) IronsightsComponent->reloading = false;
    current.stopRoutine("Reload");
    if (isOffhandThrow) current.CancelWeaponPull();
}

// Goes through the whole list and switches off everything but the chosen weapon, so a single
// weapon is left active whichever one was in hand before.
void PlayerWeapons::draw(int index, bool endOffhandThrow) {
    for (int i = 0; i < weaponCount(); ++i) {
        WeaponBehavior* w = weaponAt(i);
        if (!w) continue;
        if (i != index) {
            w->sprintState = true;
            w->object().setActive(false);
            continue;
        }
        CurrentWeaponBehaviorComponent = w;
        if (FPSPlayerComponent) FPSPlayerComponent->WeaponBehaviorComponent = w;
        w->object().setActive(true);
        if (endOffhandThrow) {
            w->isOffhandThrow = true;
            // Treats the switch as already kOffhandReturnHead seconds old, so `switching` ends
            // that much sooner than for a switch started now.
            switchTime = now() - kOffhandReturnHead;
        }
        currentWeapon = index;
        if (CameraControlComponent) CameraControlComponent->gun = &w->object();
        switching = switchTime + kSwitchSeconds > now();
        w->InitializeWeapon();
        if (levelTime() > kDipAfter && IronsightsComponent) IronsightsComponent->switchMove = 0;
    }
}

// ---- Dropping -----------------------------------------------------------------------------

void PlayerWeapons::DropWeapon(int weapon) {
    WeaponBehavior* dropped = weaponAt(weapon);
    if (!dropped) return;
    dropped->haveWeapon = false;
    if (aSources.size() > 1 && aSources[1]) aSources[1]->stop();
    float forward = FPSWalkerComponent ? FPSWalkerComponent->inputY : 0;
    // Walking forward throws the gun hardest. A living player gives 8 forward, 4 standing still
    // and 2 backing away; a dead one gives 4 forward and 2 otherwise.
    float strength = !deadDropped ? (forward > 0    ? 8.0f
                                     : forward == 0 ? 4.0f
                                                    : 2.0f)
                                  : (forward > 0 ? 4.0f : 2.0f);
    // Asks cycle() for a replacement. Index 0 never sets it, and the backup weapon does so only on
    // death.
    if (currentWeapon != 0 && (currentWeapon != backupWeapon || deadDropped)) dropWeapon = true;
    // Recounted after haveWeapon is cleared, because the check for an empty inventory below and
    // the one in cycle() both rely on the new total.
    UpdateTotalWeapons();
    // A weapon with no drop object still leaves the inventory; it just puts nothing into the
    // world.
    if (!dropped->weaponDropObj.empty() && mainCamTransform && playerObj) {
        const Transform& cam = mainCamTransform->transform();
        const Transform& body = playerObj->transform();
        Vec3 at = cam.position() + body.forward() * 0.25f - body.up() * 0.25f;
        if (Object* thrown = engine().instantiate(dropped->weaponDropObj, at, cam.rotation()))
            if (auto* rb = thrown->getComponent<Rigidbody>()) {
                Random& rng = engine().random();
                rb->addForce(body.forward() * strength, ForceMode::Impulse);
                // The sign is drawn separately for each axis, so the gun tumbles in one of four
                // ways.
                rb->addRelativeTorque(math::kUp * (rng.value() > 0.5f ? 7.0f : -7.0f),
                                      ForceMode::Impulse);
                rb->addRelativeTorque(math::kRight * (rng.value() > 0.5f ? 7.0f : -7.0f),
                                      ForceMode::Impulse);
            }
    }
    if (deadDropped) {
        SelectWeapon(0);
        return;
    }
    // Covers the drop of the last counted gun, where cycle() makes no switch of its own: the
    // backup weapon if it can be used, otherwise index 0. While counted guns remain, the choice is
    // left to cycle().
    if (totalWeapons == 0 && currentWeapon != 0 && currentWeapon != backupWeapon) {
        WeaponBehavior* backup = weaponAt(backupWeapon);
        bool alive = FPSPlayerComponent && FPSPlayerComponent->hitPoints > 1;
        SelectWeapon(backup && backup->haveWeapon && alive ? backupWeapon : 0);
    }
}

void PlayerWeapons::UpdateTotalWeapons() {
    totalWeapons = 0;
    // Starts at 1, so index 0 is never counted, even when its haveWeapon is set.
    for (int i = 1; i < weaponCount(); ++i)
        if (WeaponBehavior* w = weaponAt(i); w && w->haveWeapon && w->addsToTotalWeaps)
            ++totalWeapons;
}

void PlayerWeapons::GiveAllWeaponsAndAmmo() {
    for (WeaponBehavior* w : object().getComponentsInChildren<WeaponBehavior>(true)) {
        w->haveWeapon = true;
        // For the chosen grenade this lasts only until matchOwnedGrenades() next copies the save's
        // total over it.
        w->ammo = w->maxAmmo;
    }
}

// ---- Every frame --------------------------------------------------------------------------

void PlayerWeapons::update() {
    matchOwnedGrenades();
    // The return from an offhand throw, also while paused.
    if (grenadeThrownState) {
        SelectWeapon(prevWepToGrenIndex, false, true);
        pullGrenadeState = grenadeThrownState = offhandThrowActive = false;
    }
    if (inputsAllowed()) handleInputs();
    // Runs even when inputs are blocked, as it must pause the sound at time scale 0 and let
    // `switching` run out; otherwise inputs would stay locked after a switch.
    timersAndPause();
}

// The grenade in hand carries the grenades the player owns, whatever bought or earned them.
// A throw spends one from the save as it begins and the grenade weapon its own as it
// launches, so the count is left alone while a grenade is out and agrees again once the gun
// is back in hand.
void PlayerWeapons::matchOwnedGrenades() {
    WeaponBehavior* grenade = GrenadeWeaponBehaviorComponent.get();
    if (!grenade || offhandThrowActive || currentWeapon == grenadeWeapon) return;
    grenade->ammo = PlayerPref::TotalGrenade;
}

void PlayerWeapons::lateUpdate() {
    if (mainCamTransform) transform().setPosition(mainCamTransform->transform().position());
}

// Sprinting through the air, a switch under way, a shot being fired and a held object all block
// input. A shot stops counting once the player is dead, so that deathDrop() can still run. A
// missing walker or player blocks nothing.
bool PlayerWeapons::inputsAllowed() const {
    const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    const WeaponBehavior* current = CurrentWeaponBehaviorComponent.get();
    bool alive = !FPSPlayerComponent || FPSPlayerComponent->hitPoints >= 1;
    return levelTime() > kDipAfter && engine().time().timeScale > 0 &&
           (!walker || walker->grounded || !walker->sprintActive) && !switching &&
           !(current && current->shooting && alive) && !(walker && walker->holdingObject);
}

void PlayerWeapons::handleInputs() {
    grenadeDisplay();
    offhandThrow();
    // A recent sprint switch holds back drops and weapon changes, but not the two grenade actions
    // above.
    if (sprintSwitching) return;
    // Drops come before cycle(), so a replacement for the dropped gun can be chosen in the same
    // frame.
    dropInput();
    deathDrop();
    cycle();
    numberInputs();
}

void PlayerWeapons::grenadeDisplay() {
    if (!InputComponent || !InputComponent->selectGrenPress || displayingGrenade ||
        grenadeOrder.empty())
        return;
    auto usable = [&](int g) {
        const Ref<Object>& o = grenadeOrder[static_cast<size_t>(g)];
        WeaponBehavior* w = o ? o->getComponent<WeaponBehavior>() : nullptr;
        return w && w->haveWeapon && w->ammo > 0;
    };
    // Wraps at the end: with three grenades, index 2 leads to 0. Only this one neighbour is tried;
    // if it is not usable, the current grenade stays chosen and is shown instead, provided it is
    // usable itself.
    int next = currentGrenade + 1 < static_cast<int>(grenadeOrder.size()) ? currentGrenade + 1 : 0;
    if (usable(next)) currentGrenade = next;
    const Ref<Object>& chosen = grenadeOrder[static_cast<size_t>(currentGrenade)];
    GrenadeWeaponBehaviorComponent = chosen ? chosen->getComponent<WeaponBehavior>() : nullptr;
    if (!usable(currentGrenade)) return;
    grenadeWeapon = GrenadeWeaponBehaviorComponent->weaponNumber;
    // Saved before the select, because draw() overwrites currentWeapon.
    prevWepToGrenIndex = currentWeapon;
    displayingGrenade = true;
    grenDisplayTime = now();
    SelectWeapon(grenadeWeapon, true, false);
    startRoutine("DisplayGrenadeSwitch", DisplayGrenadeSwitch());
}

Routine PlayerWeapons::DisplayGrenadeSwitch() {
    co_await wait(1.0);
    SelectWeapon(prevWepToGrenIndex, false, true);
}

void PlayerWeapons::offhandThrow() {
    WeaponBehavior* grenade = GrenadeWeaponBehaviorComponent.get();
    // pullGrenadeState keeps one press, which holds grenadeHold for several frames, from starting
    // a second throw.
    if (!grenade || currentWeapon == grenadeWeapon || grenade->ammo <= 0 || displayingGrenade ||
        !InputComponent || !InputComponent->grenadeHold || pullGrenadeState)
        return;
    if (WeaponBehavior* current = CurrentWeaponBehaviorComponent.get()) current->CancelWeaponPull();
    // Set ahead of the select so the switch makes no sound and matchOwnedGrenades() leaves the
    // count alone during the throw.
    offhandThrowActive = true;
    prevWepToGrenIndex = currentWeapon;
    SelectWeapon(grenadeWeapon, true, false);
    // Has to follow the select: selectRoutine() refuses every weapon while this is set, the
    // grenade included.
    pullGrenadeState = true;
    grenadeThrownState = false;
    if (Ob_GPmanaer) Ob_GPmanaer->usegarnade();
}

void PlayerWeapons::dropInput() {
    if (!InputComponent || !(InputComponent->dropPress || InputComponent->xboxDpadDownPress))
        return;
    const WeaponBehavior* current = CurrentWeaponBehaviorComponent.get();
    bool sprinting = FPSWalkerComponent && FPSWalkerComponent->sprintActive;
    if (currentWeapon != 0 && !pullGrenadeState && !sprinting && current && current->droppable &&
        !current->dropWillDupe)
        DropWeapon(currentWeapon);
}

void PlayerWeapons::deathDrop() {
    if (!FPSPlayerComponent || FPSPlayerComponent->hitPoints >= 1 || deadDropped) return;
    if (WeaponBehavior* current = CurrentWeaponBehaviorComponent.get()) {
        current->droppable = true;
        if (current->muzzleFlash) current->muzzleFlash->setEnabled(false);
    }
    // Makes the death drop happen once, and is set before DropWeapon(), which reads it to throw
    // more weakly and to end on index 0.
    deadDropped = true;
    DropWeapon(currentWeapon);
}

// After a drop the backup weapon is left out, so the automatic switch goes to another owned
// weapon.
bool PlayerWeapons::candidate(int index, bool afterDrop) const {
    const WeaponBehavior* w = weaponAt(index);
    return w && w->haveWeapon && w->cycleSelect && index != currentWeapon &&
           !(afterDrop && index == backupWeapon);
}

// Walks down, then wraps to the top: from weapon 2 of five it tries 1, 0, 4 and 3. Returns -1 when
// none fits, and the caller then keeps the weapon in hand.
int PlayerWeapons::previousCandidate() const {
    for (int i = currentWeapon - 1; i >= 0; --i)
        if (candidate(i, false)) return i;
    for (int i = weaponCount() - 1; i > currentWeapon; --i)
        if (candidate(i, false)) return i;
    return -1;
}

// The last index is reached only going up from below it.
int PlayerWeapons::nextCandidate(bool afterDrop) const {
    // From weapon 2 of five the order is 3, 4, 0 and 1.
    for (int i = currentWeapon + 1; i < weaponCount(); ++i)
        if (candidate(i, afterDrop)) return i;
    for (int i = 0; i < std::min(currentWeapon, weaponCount() - 1); ++i)
        if (candidate(i, afterDrop)) return i;
    return -1;
}

void PlayerWeapons::cycle() {
    if ((CameraControlComponent && CameraControlComponent->thirdPersonActive) ||
        engine().time().timeScale <= 0 || !InputComponent)
        return;
    const InputControl& in = *InputComponent;
    // Going back wins when both directions are asked for in one frame.
    if (in.mouseWheel < 0 || in.selectPrevPress || in.xboxDpadLeftPress) {
        if (int i = previousCandidate(); i >= 0) SelectWeapon(i);
        return;
    }
    // With no counted weapon left, DropWeapon() has already selected the backup weapon or index 0.
    bool afterDrop = dropWeapon && totalWeapons != 0;
    if (in.mouseWheel > 0 || in.selectNextPress || in.xboxDpadRightPress || afterDrop)
        if (int i = nextCandidate(dropWeapon); i >= 0) SelectWeapon(i);
}

void PlayerWeapons::numberInputs() {
    if (!InputComponent) return;
    if (InputComponent->holsterPress) {
        if (currentWeapon != 0) SelectWeapon(0);
        return;
    }
    for (int k = 1; k <= 9; ++k) {
        // Keys beyond the end of the list are ignored. The lowest valid key pressed ends the
        // search, even when its weapon is already in hand, so a frame makes at most one select
        // here.
        if (!InputComponent->selectWeapPress[k] || k > weaponCount() - 1) continue;
        if (k != currentWeapon) SelectWeapon(k);
        return;
    }
}

void PlayerWeapons::timersAndPause() {
    float t = now();
    switching = switchTime + kSwitchSeconds > t;
    if (displayingGrenade && t > grenDisplayTime + kGrenadeDisplaySeconds)
        displayingGrenade = false;
    sprintSwitching = sprintSwitchTime + kSprintSwitchSeconds > t;
    AudioSource* paused = aSources.size() > 1 ? aSources[1].get() : nullptr;
    if (!paused) return;
    if (engine().time().timeScale > 0) {
        // audioPaused marks a sound that was paused here, so one that was not playing when the
        // game paused is not resumed.
        if (audioPaused) paused->unPause();
        audioPaused = false;
    } else if (paused->isPlaying()) {
        paused->pause();
        audioPaused = true;
    }
}

}  // namespace velkrin
