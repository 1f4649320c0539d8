/*
 * Gives the game's shared fields their storage and one function that sets them all to their
 * starting values. That function runs during static initialisation and again whenever a test needs
 * a fresh game. It changes memory only, so the saved keys that some fields mirror keep their
 * values.
 */
#include "state/PlayerPref.h"

namespace velkrin {

// The definitions stand above `initialised` because statics of one source file are constructed in
// order: the reset assigns strings and references that must already exist.
int PlayerPref::MissionNo;
int PlayerPref::LevelNo;
int PlayerPref::TotalEnemy;
std::string PlayerPref::MissionTask;
int PlayerPref::KillEnemy;
int PlayerPref::ExtraTask_achivement;
int PlayerPref::TotalExtraTask;
int PlayerPref::DefuseBombTime;
bool PlayerPref::isExtraItemPick;
int PlayerPref::Total_Enemy_Instantitale;
bool PlayerPref::IsGameOver;
bool PlayerPref::IsGamePause;
bool PlayerPref::IsComeFromMenu;
bool PlayerPref::IsReplayGame;
bool PlayerPref::isSkipCamera;
bool PlayerPref::isMinesTextShow;
bool PlayerPref::is_apply_chang;
int PlayerPref::Health;
int PlayerPref::BulletLeft;
int PlayerPref::Ammo;
Ref<Object> PlayerPref::CurrentGun;
int PlayerPref::CurrentGunIndex;
std::string PlayerPref::CurrentWeaponName;
int PlayerPref::primarygun;
int PlayerPref::secondarygun;
int PlayerPref::Fov;
bool PlayerPref::IsZoom;
bool PlayerPref::IsPickArmor;
bool PlayerPref::IsStartArmor;
int PlayerPref::TotalDoller;
int PlayerPref::TotalMedal;
int PlayerPref::TotalGrenade;
int PlayerPref::TotalArmor;
float PlayerPref::TotalTimePlayed;
int PlayerPref::TotalQuest;
int PlayerPref::CashBeforeMission = -1;
bool PlayerPref::IsSoundOn;
float PlayerPref::Sensitivity;
bool PlayerPref::AutoFire;
bool PlayerPref::IsMusicOn;
bool PlayerPref::IsQualityLow;
Ref<ui::Slider> PlayerPref::Menu_Loading;
std::string PlayerPref::RewardedBonusType;

namespace {
// Runs the reset once before main, so the fields hold their initial values at start.
const bool initialised = (PlayerPref::resetToInitial(), true);
}  // namespace

// A field added to the struct needs a line here too, or it carries its value from one game into
// the next.
void PlayerPref::resetToInitial() {
    MissionNo = 1;
    LevelNo = 0;
    TotalEnemy = 10;
    MissionTask = "Eleminate all Enemies in the first mission";
    KillEnemy = 0;
    ExtraTask_achivement = 0;
    TotalExtraTask = 0;
    DefuseBombTime = 0;
    isExtraItemPick = false;
    Total_Enemy_Instantitale = 0;
    IsGameOver = false;
    IsGamePause = false;
    IsComeFromMenu = true;
    // -1 rather than 0, because a mission can begin with no cash at all.
    CashBeforeMission = -1;
    IsReplayGame = false;
    isSkipCamera = false;
    isMinesTextShow = false;
    is_apply_chang = true;
    Health = 0;
    BulletLeft = 0;
    Ammo = 0;
    CurrentGun.reset();
    CurrentGunIndex = 0;
    CurrentWeaponName = "Sniper";
    primarygun = 0;
    secondarygun = 2;
    Fov = 1;
    IsZoom = false;
    IsPickArmor = false;
    IsStartArmor = false;
    // These mirrors read 0 until the wallet reads the saved keys again, for example through
    // `Wallet::refreshAll`.
    TotalDoller = 0;
    TotalMedal = 0;
    TotalGrenade = 0;
    TotalArmor = 0;
    TotalTimePlayed = 0;
    TotalQuest = 0;
    IsSoundOn = true;
    Sensitivity = 0;
    AutoFire = true;
    IsMusicOn = true;
    IsQualityLow = true;
    Menu_Loading.reset();
    RewardedBonusType = "Cash";
}

}  // namespace velkrin
