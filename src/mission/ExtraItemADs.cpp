/*
 * Sells and gives out health and spare rounds during a mission, and drives the windows and notices
 * around that. A purchase that goes through changes the wallet, the cash counter and the player or
 * gun, and ends in a notice; the reward methods do the same without the wallet. The offer windows
 * and the lack-of-cash window share the engine's one time scale: opening stops the game, at once
 * or after a delay, and closing sets it running again. Notices pass through one helper, which also
 * books their hiding.
 */
#include "mission/ExtraItemADs.h"

#include "mission/Panels.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAnimationService.h"
#include "player/CameraControl.h"
#include "player/FPSPlayer.h"
#include "player/PlayerWeapons.h"
#include "player/WeaponBehavior.h"
#include "state/PlayerPref.h"
#include "state/PrefKeys.h"
#include "state/Wallet.h"

namespace velkrin {

namespace {
constexpr float kNoticeSeconds = 3.0f;
constexpr float kHeadShotSeconds = 2.0f;
// The same name books the freeze in Lackofcashw and cancels it in lackofcash_out. If the two
// differed, the cancel would miss and the game could stop after the window had closed.
constexpr const char* kLackOfCashFreeze = "FreezeForLackOfCash";
}  // namespace

void ExtraItemADs::onEnable() {
    engine().service<ui::UiAnimationService>()->setAutoAnimation(false);
}

void ExtraItemADs::start() {
    healthAnimate_out();
    if (m_Canvas) engine().service<ui::UiAnimationService>()->enableRaycaster(*m_Canvas);
    movePanel(engine(), Cash, true, true);
    // When a link in this chain is missing, the inventory reference is left as it was. If it is
    // empty, weaponInHand gives null and the ammunition methods change no rounds.
    if (Object* camera = engine().find("Main Camera"))
        if (auto* control = camera->getComponent<CameraControl>(); control && control->weaponObj)
            PlayerWeaponsComponent =
                control->weaponObj->getComponentInChildren<PlayerWeapons>(true);
}

// Adds no rounds itself: the readout is taken from the gun, so a pickup must have raised its ammo
// before this call.
void ExtraItemADs::Resetmagzine() {
    if (WeaponBehavior* weapon = weaponInHand()) showRounds(*weapon);
    MagazineFull_in();
}

// ---- purchases --------------------------------------------------------------------------

void ExtraItemADs::useButon_health() {
    Wallet wallet(engine().prefs());
    // Read before spend, because the counter needs the old balance as its start: with 250 in hand
    // it runs from 250 to 150.
    int cash = wallet.balance(Balance::Cash);
    // Tested ahead of spend, so a player at 100 health gets the notice and keeps the cash.
    if (PlayerPref::Health > 99) {
        healthfull_in();
        return;
    }
    if (!wallet.spend(Balance::Cash, kPrice)) {
        if (LackoffCash_Health) LackoffCash_Health->setActive(true);
        if (LackoffCash_Bullet) LackoffCash_Bullet->setActive(false);
        Lackofcashw();
        return;
    }
    if (PlayerPref::IsSoundOn && counting) counting->play();
    runCashCounter(cash, cash - kPrice);
    healthPick_in();
    if (player) player->HealPlayer(kHealthBought);
}

void ExtraItemADs::useButon_Bullet() {
    Wallet wallet(engine().prefs());
    int cash = wallet.balance(Balance::Cash);
    // Only a comparison: whether the rounds are charged is not known until addRounds has run, so
    // spend waits until then.
    if (cash < kPrice) {
        if (LackoffCash_Health) LackoffCash_Health->setActive(false);
        if (LackoffCash_Bullet) LackoffCash_Bullet->setActive(true);
        Lackofcashw();
        return;
    }
    WeaponBehavior* weapon = weaponInHand();
    if (!weapon) return;
    if (addRounds(*weapon)) {
        if (PlayerPref::IsSoundOn && counting) counting->play();
        runCashCounter(cash, cash - kPrice);
        wallet.spend(Balance::Cash, kPrice);
        ammoPick_in();
    } else {
        MagazineFull_in();
    }
    showRounds(*weapon);
}

void ExtraItemADs::HealthAdsByVedioAds() {
    if (PlayerPref::Health <= 99) {
        healthPick_in();
        if (player) player->HealPlayer(kHealthBought);
        // Closing the windows sets time running again, which the notice's delayed hide needs in
        // order to count down.
        lackofcash_out();
        healthAnimate_out();
        return;
    }
    lackofcash_out();
    healthAnimate_out();
    healthfull_in();
}

void ExtraItemADs::BulletAdsByVedioAds() {
    WeaponBehavior* weapon = weaponInHand();
    if (!weapon) return;
    bool added = addRounds(*weapon);
    bulletAnimate_out();
    lackofcash_out();
    if (added)
        ammoPick_in();
    else
        MagazineFull_in();
    showRounds(*weapon);
}

// Looked up afresh at each call, so it follows CurrentGunIndex when that changes. Callers must
// test for null.
WeaponBehavior* ExtraItemADs::weaponInHand() const {
    return PlayerWeaponsComponent ? PlayerWeaponsComponent->weaponAt(PlayerPref::CurrentGunIndex)
                                  : nullptr;
}

bool ExtraItemADs::addRounds(WeaponBehavior& weapon) {
    // With maxAmmo 30, a reserve of 24 becomes 30 and returns true. One of 25 would reach 31, so
    // it is set to 30 and returns false, which useButon_Bullet takes as no charge.
    if (weapon.ammo + kRoundsBought > weapon.maxAmmo) {
        weapon.ammo = weapon.maxAmmo;
        return false;
    }
    weapon.ammo += kRoundsBought;
    return true;
}

void ExtraItemADs::showRounds(const WeaponBehavior& weapon) {
    if (TxtAmo)
        TxtAmo->text = std::to_string(weapon.bulletsLeft) + "/" + std::to_string(weapon.ammo);
}

void ExtraItemADs::runCashCounter(int from, int to) {
    auto* tweens = engine().service<TweenService>();
    TweenSpec spec;
    spec.from = static_cast<float>(from);
    spec.to = static_cast<float>(to);
    spec.duration = 1.0f;
    spec.realTime = true;  // the offer windows freeze the game while the cash counts down
    spec.onStep = [this](float v) {
        if (TxtCash) TxtCash->text = std::to_string(static_cast<int>(v));
        movePanel(engine(), Cash, true);
    };
    // Ends the counting sound the purchase began, so that it does not outlast the one-second run
    // of the numbers.
    spec.onEnd = [this] { stopsound(); };
    tweens->start(*this, std::move(spec));
}

void ExtraItemADs::stopsound() {
    if (counting) counting->stop();
}

// ---- windows ---------------------------------------------------------------------------

void ExtraItemADs::healthAnimate_in() {
    engine().time().timeScale = 0;
    movePanel(engine(), health, true, true);
}
void ExtraItemADs::healthAnimate_out() {
    engine().time().timeScale = 1;
    movePanel(engine(), health, false, true);
}
void ExtraItemADs::BulletAnimate_in() {
    engine().time().timeScale = 0;
    movePanel(engine(), bullets, true, true);
}
void ExtraItemADs::bulletAnimate_out() {
    engine().time().timeScale = 1;
    movePanel(engine(), bullets, false, true);
}

void ExtraItemADs::Lackofcashw() {
    // Moved out directly and not through healthAnimate_out, which would set the time scale to 1. A
    // game frozen by the offer therefore stays frozen behind this window.
    movePanel(engine(), health, false, true);
    movePanel(engine(), Lackofcash, true, true);
    // Counts scaled time: opened from a frozen window it waits until time flows again.
    invoke(kLackOfCashFreeze, 1.0f, [this] { engine().time().timeScale = 0; });
}

void ExtraItemADs::lackofcash_out() {
    cancelInvoke(kLackOfCashFreeze);  // a closed window freezes nothing
    engine().time().timeScale = 1;
    movePanel(engine(), Lackofcash, false, true);
}

// The rate-us windows leave the time scale alone, unlike the offers above, so the game keeps
// whatever pace it had.
void ExtraItemADs::EnjoyingWindwoAnimate_in() {
    movePanel(engine(), EnjoyingWindow, true, true);
}
void ExtraItemADs::EnjoyingWindwoAnimate_out() {
    movePanel(engine(), EnjoyingWindow, false, true);
}
void ExtraItemADs::RateusAnimate_in() {
    movePanel(engine(), RateusWindow, true, true);
}
void ExtraItemADs::RateusAnimate_out() {
    movePanel(engine(), RateusWindow, false, true);
}

// ---- notices -----------------------------------------------------------------------------

void ExtraItemADs::notice(const Ref<Object>& panel, const Ref<AudioSource>& sound,
                          const char* hideName, float delay) {
    if (PlayerPref::IsSoundOn && sound) sound->play();
    movePanel(engine(), panel, true, false);
    // A second notice of the same kind keeps the first hide: the panel closes early.
    Ref<Object> target = panel;
    // Runs on scaled time, like the freeze in Lackofcashw: a notice raised over a frozen offer
    // window stays until the game runs again, and then for its full delay.
    invoke(hideName, delay, [this, target] { movePanel(engine(), target, false, false); });
}

void ExtraItemADs::healthPick_in() {
    notice(healthEquiped, AudioSwipe, "healthPick_out", kNoticeSeconds);
}
void ExtraItemADs::healthfull_in() {
    notice(healthFull, AudioSwipe, "healthFull_out", kNoticeSeconds);
}
void ExtraItemADs::ammoPick_in() {
    notice(AmmoEquiped, AudioSwipe, "ammoPick_out", kNoticeSeconds);
}
void ExtraItemADs::MagazineFull_in() {
    notice(MagazineFull, AudioSwipe, "MagazineFull_out", kNoticeSeconds);
}
void ExtraItemADs::armorPick_in() {
    notice(armorEquiped, AudioSwipe, "armorPick_out", kNoticeSeconds);
}
void ExtraItemADs::headshoot_in() {
    notice(HeadShoot, AudioHeadShoot, "headshoot_out", kHeadShotSeconds);
}
void ExtraItemADs::FreeGrenade_in() {
    notice(FreeGrenade, AudioSwipe, "FreeGrenade_out", kNoticeSeconds);
}
void ExtraItemADs::MinesNearby_in() {
    notice(TextMinesNearby, AudioSwipe, "Minesnearby_out", kNoticeSeconds);
}
void ExtraItemADs::ExtraTextShow_in() {
    notice(TextExtraWarning, AudioSwipe, "ExtraTextShow_out", kNoticeSeconds);
}

}  // namespace velkrin
