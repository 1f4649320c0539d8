#pragma once
// The game state shared by every scene for the life of the process. Plain data: behaviours
// read and write the fields directly, all on the main thread.
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace velkrin {
namespace ui {
class Slider;
}

/// The game's shared state: the current mission, the player's balances and choices, mirrored
/// from the saved game.
struct PlayerPref {
    // Current mission, set before a mission scene loads.
    static int MissionNo;
    static int LevelNo;
    static int TotalEnemy;
    static std::string MissionTask;
    static int KillEnemy;
    static int ExtraTask_achivement;
    static int TotalExtraTask;
    static int DefuseBombTime;
    static bool isExtraItemPick;
    static int Total_Enemy_Instantitale;
    static bool IsGameOver;
    static bool IsGamePause;
    static bool IsComeFromMenu;
    static bool IsReplayGame;
    static bool isSkipCamera;
    static bool isMinesTextShow;
    static bool is_apply_chang;

    // Player and weapon in hand.
    static int Health;
    static int BulletLeft;
    static int Ammo;
    static Ref<Object> CurrentGun;
    static int CurrentGunIndex;
    static std::string CurrentWeaponName;
    static int primarygun;
    static int secondarygun;
    static int Fov;
    static bool IsZoom;
    static bool IsPickArmor;
    static bool IsStartArmor;

    // Balances: mirrors of saved keys; every writer sets the field and the key together.
    static int TotalDoller;
    static int TotalMedal;
    static int TotalGrenade;
    static int TotalArmor;
    static float TotalTimePlayed;
    static int TotalQuest;
    // The cash as a mission began (-1 outside one), so the menu after it counts the pay up.
    static int CashBeforeMission;

    // Settings and presentation.
    static bool IsSoundOn;
    static float Sensitivity;
    static bool AutoFire;
    static bool IsMusicOn;
    static bool IsQualityLow;
    static Ref<ui::Slider> Menu_Loading;
    static std::string RewardedBonusType;

    /// Puts every field back to its value at process start (tests run many games in one
    /// process).
    static void resetToInitial();
};

}  // namespace velkrin
