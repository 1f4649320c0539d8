#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/ui/Sprite.h"
#include "state/Wallet.h"

namespace velkrin {
class AudioSource;
class Quest;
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
    /// The weapon shop: its catalogue (one entry per shop gun n in every array) and the
    /// elements of its panel.
    struct Weapon {
        /// One model per shop gun, shown one at a time.
        std::vector<Ref<Object>> Gun;
        /// Gun list entries; children "lock", "primary", "secondary", "price" ("price/Text")
        /// and, for an owned gun, "level".
        std::vector<Ref<Object>> GunPanel;
        std::vector<std::string> GunName;
        std::vector<int> GunPrice;
        std::vector<bool> IsBuyedByDoller;  // false: the price is in medals
        std::vector<int> range, damage, accuracy;
        std::vector<int> upgRange, upgDamage, upgAccuracy;  // fully upgraded
        /// Cash for a gun upgrade, and medals for an item upgrade, by the current level.
        std::vector<int> upgradePrice, OtherItemPrice;
        int grenadePrice = 100, ArmorPrice = 100;

        Ref<ui::Slider> slRange, slDamage, slAccuracy, slUpgRange, slUpgDamage, slUpgAccuracy;
        /// The upgrade dialog: now, after this upgrade, fully upgraded.
        Ref<ui::Slider> slBRange, slBDamage, slBAccuracy, slBPlusRange, slBPlusDamage,
            slBPlusAccuracy, slBUpgRange, slBUpgDamage, slBUpgAccuracy;
        Ref<ui::Text> TxtGunName;
        Ref<ui::Text> TxtTotalDaller, TxtTotalMedal, TxtTotalArmor, TxtTotalGarnade;
        Ref<Object> Buy, upgrade, ItemUpgrade;
        Ref<ui::Image> primary, secondary;
        ui::Sprite Select_Pr_Sec, UnSelect_Pr_Sec;
        Ref<Object> CSliders, CDoller, CMedal;
        Ref<ui::Text> txtCDollerBuy, TxtCMedalUpgrade, CTxtupgradePrice;
        /// Level indicators 0-4, one shown at a time.
        std::vector<Ref<Object>> CUpdrage;
        Ref<Object> CGarnade, CArmor, BtnOtherItem, BtnGuns;
        /// The not-enough-money dialog and the four confirmations.
        Ref<Object> LOfMondy, SWantoBuyGun, SWantoUpgradeGun, SWantoUpgradeItem, SWantoBuyOtherItem;
    };
    struct Quest {
        Ref<ui::Text> TxtMedal, TxtCash, TxtGarnade, TxtArmor;
        /// The quest list, redrawn after every claim so a claimed row cannot be paid again.
        Ref<velkrin::Quest> QuestList;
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

    // The weapon shop's working state, rebuilt each time it opens.
    std::vector<Ref<Object>> WLock, WPrimary, WSeconary, WPrice;
    std::vector<Ref<ui::Text>> WTextPrice;
    Ref<Object> Tutorial_Lock_gun1, Tutorial_Lock_gun2, Tutorial_price_gun1, Tutorial_price_gun2;
    Ref<Object> CurrentUpgradeGun_Level;
    /// Tints of the video offer when it cannot play.
    Color ColorDark{0.35f, 0.35f, 0.35f, 1};
    Color ColorLowAlpha{1, 1, 1, 0.35f};
    /// Bonuses the pending gun upgrade stores.
    int plus_range = 0, plus_demage = 0, plus_accuracy = 0;
    /// The other item on show: "grenade" or "armor".
    std::string itemtype, otheritemtype, otheritem;
    /// Plays a rewarded video for a shop offer; set by the ads. Unset, the offers show that
    /// no video can play.
    std::function<void()> showShopVideo;
    /// The currency the last not-enough-money dialog was short of ("Cash" or "Medal"): what
    /// its video offer pays.
    std::string shopVideoReward = "Cash";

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
    /// ("questmadal", "shopCashAnaimation", "shopMedalAnaimation", "menuCashAnimation" for a
    /// reward the menu itself pays, or the score panel's "scoreKillAnimation",
    /// "scoreHeadshotAnimation", "scoreMedalAnimation", "scoreCashAnimation").
    void animation_number(float from_value, float to_value, const std::string& updatefunction);
    void questmadal(float newvalue);
    void shopCashAnaimation(float newvalue);
    void shopMedalAnaimation(float newvalue);
    void menuCashAnimation(float newvalue);
    /// Back from a mission, the menu's cash counts up from what it was as the mission began.
    void showCashSinceTheMission();
    void scoreKillAnimation(float newvalue);
    void scoreHeadshotAnimation(float newvalue);
    void scoreMedalAnimation(float newvalue);
    void scoreCashAnimation(float newvalue);
    void stopsound();

    void ResetDoler();

    /// A quest row's "Claim" button: pays the medals of the quest its "No" holder names
    /// (its "Price" holder has the reward) once, counts the quest panel's medals up and
    /// redraws the list.
    void QuestTaskComplete(Object* gm);

    // The weapon shop's buttons.
    void Open_Waapon();
    void SelectGun(int Gunno);
    void BWeapon();
    void Buy_Gun();
    void YesBuyGun();
    void Primary();
    void Secondary();
    void Tutorial_Gun1();
    void Tutorial_Gun2();
    /// 1: the gun upgrade button; 2: the medal purchase check of the gun on show.
    void WeaponUpgrade(int type);
    void YesUpdrage(int type);
    /// A third of the way from the base stat to the fully upgraded one, cut toward zero.
    static int upgragevalue(int up, int org);
    /// "grenade" or "armor".
    void openOtherItem(const std::string& type);
    void ItemUpgrade();
    void YesUpgradeItem();
    void Buy_OtherItem();
    void YesBuyOtherItem();
    /// The video offer of a shop dialog: plays a video when one can play.
    void ShopVideoOffer();
    /// Whether the shop's video offers can play now.
    bool shopVideoAvailable() const;

    /// What an action of the shop costs for what is on show, as its purchase check tests it.
    struct ShopCost {
        int amount = 0;
        bool cash = true;  // false: medals
    };
    ShopCost gunPurchaseCost() const;
    ShopCost gunUpgradeCost() const;
    ShopCost itemPurchaseCost() const;
    ShopCost itemUpgradeCost() const;

    /// Seconds the share notice stays up.
    static constexpr float kNoticeSeconds = 2.0f;

private:
    using Handler = void (MM_manager::*)(float);
    static Handler countingHandler(const std::string& name);
    void prepareLevelCards();
    // Weapon shop helpers.
    void showSelectionLook(int gun);
    /// Makes the gun on show the primary (`asPrimary`) or the secondary gun; when it held
    /// the other place, the gun it replaces takes that place.
    void chooseGun(bool asPrimary);
    void showGunStats(int gun, bool withBonus);
    void showLevel(int level);
    /// A gun list entry's "level" shows an owned gun's level.
    void showListLevel(int gun);
    void showShortOf(const std::string& what);
    void reloadBalances();
    /// Spends `price` of a balance through the wallet and counts the shop's display of it
    /// down; false, with nothing spent, when the balance is short.
    bool pay(Balance which, int price);
    void showNotice(const std::string& text);
};

}  // namespace velkrin
