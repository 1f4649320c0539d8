#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Sprite.h"

namespace velkrin {
class AudioSource;
namespace ui {
class Image;
class Slider;
class Text;
}  // namespace ui

/// The mission names and tasks the level map shows, in mission order (from the mission
/// table the menu scene is built with).
struct MissionTexts {
    std::vector<std::string> MissionName;
    std::vector<std::string> MissionTask;
};

/// The menu's data: loads the saved balances, prepares the level map and the shop's owned
/// guns, and refreshes every currency text. Its scene references are grouped per panel.
class MM_manager : public Behaviour {
public:
    struct Menu {
        Ref<ui::Text> TxtMedal, TxtCash;
    };
    struct LevelSelection {
        /// Card i belongs to mission i + 1; children "LevelName", "TargetTask", "Slider",
        /// "Stars", "Lock".
        std::vector<Ref<Object>> LevelSelectionO;
        /// Filled at menu start from the cards' "Slider".
        std::vector<Ref<ui::Slider>> LoadingSlder;
        /// Indexed by star count; 0 is the sprite of a locked or unrated mission.
        std::vector<ui::Sprite> Star;
        MissionTexts info;
    };
    struct Weapon {
        /// One object per shop gun, in shop order.
        std::vector<Ref<Object>> Gun;
        Ref<ui::Text> TxtTotalDaller, TxtTotalMedal, TxtTotalArmor, TxtTotalGarnade;
    };
    struct Quest {
        Ref<ui::Text> TxtMedal, TxtCash, TxtGarnade, TxtArmor;
    };
    struct Score {
        Ref<ui::Text> TxtHeadshot, TxtKill, TxtTotalTime, TxtMedal, TxtCash;
    };
    struct Tutorial {
        Ref<Object> Menu, shop;
    };

    Menu OBMenu;
    LevelSelection OBLevelselection;
    Weapon OBWeapon;
    Quest OBQuest;
    Score OBScore;
    Tutorial OBTutorial;

    int total_level_unlock = 0;
    std::string GameName = "Velkrin";
    Ref<ui::Text> TextTotalQuest;
    Ref<AudioSource> counting;
    /// The gun model on show in the shop.
    Ref<Object> CurrentGun;
    /// The short notice shown after a share; its "Text" child says what happened.
    Ref<Object> ShareNotice;
    /// Shows the selection-screen interstitial; set by the scene (the ad manager).
    std::function<void()> showSelectionAd;

    static int TotalGrenade;
    static int TotalArmor;
    static int Gun_Num;

    /// The menu start sequence.
    void start() override;
    void defaultvaluesset();
    /// Marks mission `missionno` (from 1) as the one to play and shows its card's progress.
    void OpenLevel(int missionno);

    /// Fills the score panel from the saved statistics: kills, head shots, medals and cash
    /// count up from 0, the time played shows at once.
    void MenuToScore();

    void MenutoShop();
    void ShoptoMenu();
    void exitGame();
    /// Opens an http or https address in the browser; anything else is refused.
    void openurl(const std::string& url);
    /// Copies the game's name and `body` to the clipboard and says so.
    void ShareLink(const std::string& body);

    /// Counts a displayed number from one value to another through the named step handler
    /// ("questmadal", "shopCashAnaimation", "shopMedalAnaimation" or the score panel's
    /// "scoreKillAnimation", "scoreHeadshotAnimation", "scoreMedalAnimation",
    /// "scoreCashAnimation").
    void animation_number(float from_value, float to_value, const std::string& updatefunction);
    void questmadal(float newvalue);
    void shopCashAnaimation(float newvalue);
    void shopMedalAnaimation(float newvalue);
    void scoreKillAnimation(float newvalue);
    void scoreHeadshotAnimation(float newvalue);
    void scoreMedalAnimation(float newvalue);
    void scoreCashAnimation(float newvalue);
    void stopsound();

    void ResetDoler();

    /// Seconds the share notice stays up.
    static constexpr float kNoticeSeconds = 2.0f;

private:
    using Handler = void (MM_manager::*)(float);
    static Handler countingHandler(const std::string& name);
    void prepareLevelCards();
    void showNotice(const std::string& text);
};

}  // namespace velkrin
