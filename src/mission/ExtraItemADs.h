#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin {
namespace ui {
class Canvas;
class Text;
}  // namespace ui
class AudioSource;
class FPSPlayer;
class PlayerWeapons;
class WeaponBehavior;

/// The in-mission extras on "GP_Manager": the windows that offer health and ammunition,
/// the rate-us windows, and the short notices that slide in and out.
class ExtraItemADs : public Behaviour {
public:
    static constexpr int kPrice = 100;
    static constexpr float kHealthBought = 10;
    static constexpr int kRoundsBought = 6;

    Ref<ui::Canvas> m_Canvas;
    Ref<Object> health, Lackofcash, bullets, Cash;
    Ref<Object> AmmoEquiped, armorEquiped, healthEquiped, healthFull, HeadShoot, MagazineFull,
        FreeGrenade, TextMinesNearby, TextExtraWarning;
    Ref<Object> EnjoyingWindow, RateusWindow;
    Ref<ui::Text> TxtCash, TxtAmo;
    Ref<AudioSource> counting, AudioHeadShoot, AudioSwipe;
    Ref<Object> LackoffCash_Health, LackoffCash_Bullet;
    Ref<FPSPlayer> player;
    /// The player's inventory, found below the main camera's weapon holder at start.
    Ref<PlayerWeapons> PlayerWeaponsComponent;

    void onEnable() override;
    void start() override;

    /// Buys 10 health for 100 cash.
    void useButon_health();
    /// Buys 6 spare rounds for the gun in hand for 100 cash (a full reserve costs nothing).
    void useButon_Bullet();
    /// The health video's reward: 10 health (only the health-full notice when full).
    void HealthAdsByVedioAds();
    /// The ammunition video's reward: 6 spare rounds.
    void BulletAdsByVedioAds();
    /// After an ammunition pickup: the rounds readout and the magazine-full notice.
    void Resetmagzine();

    void healthAnimate_in();
    void healthAnimate_out();
    void BulletAnimate_in();
    void bulletAnimate_out();
    void Lackofcashw();
    void lackofcash_out();
    void EnjoyingWindwoAnimate_in();
    void EnjoyingWindwoAnimate_out();
    void RateusAnimate_in();
    void RateusAnimate_out();

    // Notices: each slides in and slides out again after its delay.
    void healthPick_in();
    void healthfull_in();
    void ammoPick_in();
    void MagazineFull_in();
    void armorPick_in();
    void headshoot_in();
    void FreeGrenade_in();
    void MinesNearby_in();
    void ExtraTextShow_in();

private:
    void notice(const Ref<Object>& panel, const Ref<AudioSource>& sound, const char* hideName,
                float delay);
    /// Counts the cash text from one balance to the other over 1 s.
    void runCashCounter(int from, int to);
    void stopsound();
    WeaponBehavior* weaponInHand() const;
    /// Adds the bought rounds; false (and the reserve filled) when they do not fit.
    bool addRounds(WeaponBehavior& weapon);
    void showRounds(const WeaponBehavior& weapon);
};

}  // namespace velkrin
