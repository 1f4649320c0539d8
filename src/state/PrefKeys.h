#pragma once
// Every key of the saved game, typed once. Composite keys are the fixed text followed
// directly by a number or a name: the spaces (or their absence) are part of the key.
#include <string>

namespace velkrin::keys {

// Currency and consumables.
inline constexpr const char* kTotalDoller = "TotalDoller";
inline constexpr const char* kTotalMedal = "TotalMedal";
inline constexpr const char* kTotalGarnade = "TotalGarnade";
inline constexpr const char* kTotalArmor = "TotalArmor";

// Mission progress.
inline constexpr const char* kTotalUnlockLevels = "Total_unlock_levels";
inline std::string star(int levelIndex) { return "Star " + std::to_string(levelIndex); }
/// The most stars a win of the mission has earned (0-3); "Star " + index keeps its
/// first-start value and is not shown.
inline std::string starsEarned(int levelIndex) { return "Stars earned " + std::to_string(levelIndex); }
inline std::string totalEnemyInMission(int mission) {
    return "Total Enemy In Mission " + std::to_string(mission);
}
inline std::string totalEnemiesKillInMission(int mission) {
    return "Total Enemies Kill In Mission" + std::to_string(mission);
}

// Statistics.
inline constexpr const char* kTotalKillsAllMissions = "Total Enemies Kills In All Missions";
inline std::string killsByWeapon(const std::string& weaponName) {
    return "Total Enemies Kills By Weapon " + weaponName;
}
inline std::string totalShotArea(const std::string& area) { return "Total " + area; }
inline constexpr const char* kTotalHeadShot = "Total HeadShot";
inline constexpr const char* kTotalTimePlayed = "Total Time Played";
inline constexpr const char* kTotalDistanceShot = "Total Distance Shot";

// Settings.
inline constexpr const char* kSound = "sound";
inline constexpr const char* kMusic = "music";
inline constexpr const char* kAutoShoot = "autoshoot";
inline constexpr const char* kLowQuality = "lowquality";
inline constexpr const char* kSensivity = "sensivity";

// The desktop and pad options beside them (our own; written only once the player changes one).
inline constexpr const char* kOptionMasterVolume = "Option Master Volume";
inline constexpr const char* kOptionMusicVolume = "Option Music Volume";
inline constexpr const char* kOptionEffectsVolume = "Option Effects Volume";
inline constexpr const char* kOptionFieldOfView = "Option Field Of View";
inline constexpr const char* kOptionInvertLookY = "Option Invert Look Y";
inline constexpr const char* kOptionMouseSensitivity = "Option Mouse Sensitivity";
inline constexpr const char* kOptionPadSensitivity = "Option Pad Sensitivity";
inline constexpr const char* kOptionFullscreen = "Option Fullscreen";
inline constexpr const char* kOptionVsync = "Option Vsync";
inline constexpr const char* kOptionResolutionScale = "Option Resolution Scale";
/// The keys the player bound to an action, comma-separated.
inline std::string keyBinding(const std::string& action) { return "Key Binding " + action; }

// Shop.
inline std::string isGunBuyed(int gun) { return "IsGunBuyed" + std::to_string(gun); }
inline std::string upgrade(int gun) { return "upgrade" + std::to_string(gun); }
inline std::string plusRange(int gun) { return "PlusRange" + std::to_string(gun); }
inline std::string plusDamage(int gun) { return "PlusDamage" + std::to_string(gun); }
inline std::string plusAccuracy(int gun) { return "PlusAccuracy" + std::to_string(gun); }
inline constexpr const char* kUpgradeGrenade = "upgradegrenade";
inline constexpr const char* kUpgradeArmor = "upgradearmor";
inline constexpr const char* kPrimary = "Primary";
inline constexpr const char* kSecandary = "Secandary";
inline constexpr const char* kTutotialComplete = "TutotialComplete";

// The vehicle screen of the second selection screen.
inline std::string isCarBuyed(int vehicle) { return "is_car_buyed" + std::to_string(vehicle); }
inline constexpr const char* kTotalCoin = "total_coin";

// Quests.
inline std::string taskCompleted(int quest) { return "TaskCompleted" + std::to_string(quest); }
inline std::string tempPercentage(int quest) { return "Temp_percentage =" + std::to_string(quest); }

// Daily reward and fortune wheel.
inline constexpr const char* kTimer = "_timer";
inline constexpr const char* kDate = "_date";
inline constexpr const char* kDailyRewardDay = "DailyRewardDay";  // the claims' run of days
inline constexpr const char* kLastFreeTurnTimeTicks = "LastFreeTurnTimeTicks";

// First start and rating.
inline constexpr const char* kTermsShown = "TermsShown";
inline constexpr const char* kUserConsent = "userConsent";
inline constexpr const char* kIsRate = "IsRate";

}  // namespace velkrin::keys
