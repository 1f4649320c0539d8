/*
 * Plays the menu's shop through a loaded "menu" scene: buying and upgrading guns, grenades and
 * armor, choosing the two carried guns, the dialogs shown when money is short, and the turning
 * stand. The fixture opens the shop first; a test then writes prices and balances into the live
 * MM_manager and the preferences, acts by pressing a button or calling a handler, and reads back
 * panels, labels and stored keys. Balances and the chosen guns live both in the preferences and in
 * PlayerPref's statics, so the two must be kept in step. Sliders and balance labels move over
 * several frames, so time has to pass before they are read.
 */
#include <gtest/gtest.h>

#include "content/menu/ShopShortfall.h"
#include "content/menu/ShopTurntable.h"
#include "content/menu/StandTurner.h"
#include "menu/MM_manager.h"
#include "platform/events/EventHub.h"
#include "platform/os/Network.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "state/PlayerPref.h"
#include "state/PrefKeys.h"
#include "support/GameFixture.h"
#include "support/SavedGameFile.h"

namespace velkrin {
namespace {

// Ends in a slash, so child paths are appended to it directly.
constexpr const char* kShop = "MenuCanvas/Shop/";
// Children of the dialog's Panel, the last four being the offline forms of the first four.
// shortOfShown() uses each lookup without a null check, so a name listed here must exist in the
// scene.
constexpr const char* kShortOf[] = {"Cash",  "Medal", "Grenade", "Armor", "Cash_withoutnet",
                                    "Medal_withoutnet", "Grenade_withoutnet",
                                    "Armor_withoutnet"};
// Index into the per-gun arrays such as Gun, GunPrice and IsBuyedByDoller; this gun sells for
// cash, which the tests of the "Cash" dialogs depend on.
constexpr int kCashGun = 2;   // the MP5
constexpr int kMedalGun = 4;  // the AK47

/// The menu with its shop open; videos can play and the network is up unless a test says
/// otherwise.
class ShopTest : public test::GameFixture {
protected:
    // The mode is set before the scene loads, so the menu starts up online. The video callback can
    // only be replaced after the load, because shop() finds its component in the loaded scene.
    void SetUp() override {
        Network::setMode(Network::Mode::Online);
        load("menu");
        at("MenuCanvas/DailyReward")->setActive(false);  // the first visit's reward stays shut
        // Counts the requests instead of playing anything. Having a callback here also stands for
        // a video service being present; the test of the greyed-out offer clears it to take that
        // service away.
        shop().showShopVideo = [this] { ++videos; };
        press("MenuCanvas/MainMenu/Buttons/Shop");
        frames(30);
    }
    // The mode is static and outlives the fixture, so without this reset a test that went offline
    // would hand that state to the next one.
    void TearDown() override { Network::setMode(Network::Mode::Auto); }

    // Dereferences the lookup directly, so it may only be called once the menu scene is loaded.
    MM_manager& shop() { return *at("MenuCanvas")->getComponent<MM_manager>(); }
    // A reference into the live component: prices and ranges written through it are the ones the
    // shop then works with.
    MM_manager::Weapon& data() { return shop().OBWeapon; }
    PreferenceStore& prefs() { return engine->prefs(); }
    // Builds the path of one part of a gun's row, counting guns from 0: entry(2, "lock") gives
    // "MenuCanvas/Shop/Content/List/Guns/Gun2/lock".
    std::string entry(int gun, const std::string& child) {
        return std::string(kShop) + "Content/List/Guns/Gun" + std::to_string(gun) + "/" + child;
    }
    // An unset reference counts as not up, so a false result does not prove that the object
    // exists.
    bool up(const Ref<Object>& o) { return o && o->activeSelf(); }
    bool upObject(const Ref<ui::Image>& i) { return i && i->object().activeSelf(); }
    /// The one variant of the not-enough-money dialog on show, or "" when it is closed.
    std::string shortOfShown() {
        if (!up(data().LOfMondy)) return "";
        std::string shownVariant;
        // Goes through all the names rather than stopping at the first hit, so that a second
        // active variant is reported; in that case the later name is the one returned.
        for (const char* name : kShortOf)
            if (data().LOfMondy->find(std::string("Panel/") + name)->activeSelf()) {
                EXPECT_TRUE(shownVariant.empty()) << "two variants at once";
                shownVariant = name;
            }
        return shownVariant;
    }
    // Writes both copies of each balance. Setting only one would leave the stored amount and
    // PlayerPref disagreeing before the shop is asked to do anything.
    void setBalances(int cash, int medals) {
        prefs().setInt(keys::kTotalDoller, cash);
        prefs().setInt(keys::kTotalMedal, medals);
        PlayerPref::TotalDoller = cash;
        PlayerPref::TotalMedal = medals;
    }
    // Compares the sprites' rectangles only.
    bool sameSprite(const ui::Sprite& a, const ui::Sprite& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
    // The chosen slot's button is recognised by its picture: it carries the Select_Pr_Sec sprite.
    bool looksSelected(const Ref<ui::Image>& button) {
        return sameSprite(button->sprite, data().Select_Pr_Sec);
    }
    // Reading a bar advances the whole game by 40 frames, so anything else that is timed moves on
    // as well.
    float bar(const Ref<ui::Slider>& s) {
        frames(40);  // the bars glide to their values
        return s->value();
    }
    // Starts at 0 in each test, since googletest builds a new fixture object for every one.
    int videos = 0;
};

TEST_F(ShopTest, AFreshInstallShowsTheTwoOwnedGunsUnlockedWithTheirBadges) {
    ASSERT_EQ(data().GunPanel.size(), 7u);
    for (int gun = 0; gun < 7; ++gun) {
        // Guns 0 and 1 belong to the player from the start; 0 carries the primary badge and 1 the
        // secondary.
        bool owned = gun < 2;
        EXPECT_EQ(shown(entry(gun, "lock")), !owned) << gun;
        EXPECT_EQ(shown(entry(gun, "price")), !owned) << gun;
        EXPECT_EQ(shown(entry(gun, "primary")), gun == 0) << gun;
        EXPECT_EQ(shown(entry(gun, "secondary")), gun == 1) << gun;
        EXPECT_EQ(textOf(entry(gun, "price/Text")), std::to_string(data().GunPrice[gun]));
        EXPECT_EQ(shown(entry(gun, "level")), owned) << gun;
    }
    EXPECT_EQ(textOf(entry(1, "level")), "LV 1");
    EXPECT_FALSE(up(data().Buy));
    EXPECT_TRUE(up(data().upgrade));
    EXPECT_EQ(data().TxtGunName->text, "Sniper");
    EXPECT_TRUE(up(shop().CurrentGun));
    EXPECT_TRUE(looksSelected(data().primary));
    EXPECT_FALSE(looksSelected(data().secondary));
    // CUpdrage is indexed by level, with entry 0 used for a gun that is not owned. upgradePrice is
    // indexed by the current level, so entry 1 is the cost of going from level 1 to 2.
    EXPECT_TRUE(up(data().CUpdrage[1]));
    EXPECT_EQ(data().CTxtupgradePrice->text, std::to_string(data().upgradePrice[1]));
    EXPECT_FLOAT_EQ(bar(data().slRange), float(data().range[0]));
    EXPECT_FLOAT_EQ(bar(data().slUpgDamage), float(data().upgDamage[0]));
}

TEST_F(ShopTest, AGunNotOwnedShowsItsPriceInItsCurrencyAndNoChoiceButtons) {
    // One gun of each currency, so both the coin and the medal symbol are seen switched on and
    // off.
    for (int gun : {kCashGun, kMedalGun}) {
        shop().SelectGun(gun);
        bool cash = data().IsBuyedByDoller[gun];
        EXPECT_TRUE(up(data().Buy));
        EXPECT_FALSE(up(data().upgrade));
        EXPECT_FALSE(upObject(data().primary));
        EXPECT_FALSE(upObject(data().secondary));
        EXPECT_EQ(up(data().CDoller), cash);
        EXPECT_EQ(up(data().CMedal), !cash);
        EXPECT_EQ(data().txtCDollerBuy->text, std::to_string(data().GunPrice[gun]));
        EXPECT_TRUE(up(data().CUpdrage[0]));
        // A gun can be looked at before it is bought: its model takes the stand, and gun 0, shown
        // when the shop opened, must go.
        EXPECT_EQ(shop().CurrentGun.get(), data().Gun[gun].get());
        EXPECT_FALSE(up(data().Gun[0]));
    }
    EXPECT_FALSE(data().IsBuyedByDoller[kMedalGun]);
}

TEST_F(ShopTest, BuyingChecksTheBalanceInTheGunsCurrency) {
    struct Case {
        const char* what;
        int gun, price, cash, medals;
        bool online;
        std::string shortOf;  // "" : the confirmation opens
    };
    // A balance equal to the price is enough and one less is not. In the short cases the other
    // currency is at 5000, so a check against the wrong balance would open the confirmation and
    // fail the test. Being offline only changes which variant of the dialog appears.
    const Case cases[] = {
        {"medals exactly enough", kMedalGun, 300, 0, 300, true, ""},
        {"cash one short", kCashGun, 1000, 999, 5000, true, "Cash"},
        {"cash one short offline", kCashGun, 1000, 999, 5000, false, "Cash_withoutnet"},
        {"medals one short", kMedalGun, 300, 5000, 299, true, "Medal"},
        {"medals one short offline", kMedalGun, 300, 5000, 299, false, "Medal_withoutnet"},
        {"cash exactly enough", kCashGun, 1000, 1000, 0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Network::setMode(c.online ? Network::Mode::Online : Network::Mode::Offline);
        // Both dialogs are closed by hand because the checks below read their open state, and one
        // left over from the previous case would be taken for this one's result.
        data().LOfMondy->setActive(false);
        data().SWantoBuyGun->setActive(false);
        data().GunPrice[c.gun] = c.price;
        setBalances(c.cash, c.medals);
        // Buy_Gun() takes no argument and acts on the gun last selected, so the selection has to
        // come first.
        shop().SelectGun(c.gun);
        shop().Buy_Gun();
        EXPECT_EQ(shortOfShown(), c.shortOf);
        EXPECT_EQ(up(data().SWantoBuyGun), c.shortOf.empty());
        EXPECT_EQ(prefs().getInt(keys::kTotalDoller), c.cash) << "asking changes nothing";
        EXPECT_EQ(prefs().getInt(keys::kTotalMedal), c.medals);
    }
}

TEST_F(ShopTest, AMedalGunBoughtWithExactlyItsPriceLeavesNoMedalsAndIsOwned) {
    data().GunPrice[kMedalGun] = 300;
    // The 40 cash is there to show that a medal purchase leaves the other balance alone.
    setBalances(40, 300);
    shop().SelectGun(kMedalGun);
    shop().Buy_Gun();
    press(std::string(kShop) + "SWantoBuyGun/Panel/YesBuyGun");
    EXPECT_EQ(prefs().getInt(keys::kTotalMedal), 0);
    EXPECT_EQ(PlayerPref::TotalMedal, 0);
    EXPECT_EQ(prefs().getInt(keys::kTotalDoller), 40) << "medals only";
    EXPECT_EQ(prefs().getInt(keys::isGunBuyed(kMedalGun)), 1);
    EXPECT_FALSE(shown(entry(kMedalGun, "lock")));
    EXPECT_FALSE(shown(entry(kMedalGun, "price")));
    EXPECT_EQ(textOf(entry(kMedalGun, "level")), "LV 1");
    EXPECT_FALSE(up(data().Buy));
    EXPECT_FALSE(up(data().SWantoBuyGun));
    EXPECT_TRUE(up(data().upgrade));
    EXPECT_TRUE(upObject(data().primary));
    EXPECT_EQ(prefs().getInt(keys::upgrade(kMedalGun)), 1) << "a new gun starts at level 1";
    EXPECT_TRUE(up(data().CUpdrage[1]));
    // The stored balance is already 0 above, but the label runs down to it, so it is read only
    // after three seconds.
    run(3);
    EXPECT_EQ(data().TxtTotalMedal->text, "0") << "the balance counts down";
}

// A disk that fails the second row of a save: the purchase and the upgrade leave the file as
// it was (never the money gone and the gun or the level not), and land whole once the disk
// works again.
TEST_F(ShopTest, APurchaseAndAnUpgradeOnAFailingDiskLandWholeOrNotAtAll) {
    // Gives a view of the file itself through onDisk(), apart from the values prefs() holds in
    // memory; the difference between the two is what this test is about.
    test::SavedGameFile file(*engine);
    data().GunPrice[kCashGun] = 1000;
    // Gun 1 is at level 1, so its upgrade costs entry 1, which is 200.
    data().upgradePrice = {100, 200, 300, 400, 0};
    setBalances(5000, 0);
    // Stored explicitly so that the file holds a level 1 to compare with after the failed upgrade.
    prefs().setInt(keys::isGunBuyed(1), 1);
    prefs().setInt(keys::upgrade(1), 1);
    // The limit of one row is set before the dialog opens, so the confirmed sale, which changes
    // more than one key, breaks partway. An ASSERT in a lambda leaves only the lambda, not the
    // test around it.
    auto failingSecondRow = [&](const std::string& dialog, const std::string& yes) {
        prefs().failRowsAfter(1);
        press(std::string(kShop) + dialog);
        ASSERT_TRUE(shown(std::string(kShop) + yes)) << yes;
        press(std::string(kShop) + yes);
    };
    // A limit of -1 lifts the failure. saveUnsaved() then writes the changes that stayed in
    // memory, which is why the sale does not have to be repeated.
    auto diskWorksAgain = [&] {
        prefs().failRowsAfter(-1);
        ASSERT_TRUE(prefs().saveUnsaved());
    };

    shop().SelectGun(kCashGun);
    failingSecondRow("Content/Stats/CSliders/Buy", "SWantoBuyGun/Panel/YesBuyGun");
    // Old balance and no ownership key: the row that could have been written must not show up
    // alone. After the retry both are there, 5000 - 1000 = 4000.
    EXPECT_EQ(file.onDisk()->getInt(keys::kTotalDoller), 5000);
    EXPECT_FALSE(file.onDisk()->hasKey(keys::isGunBuyed(kCashGun)));
    diskWorksAgain();
    EXPECT_EQ(file.onDisk()->getInt(keys::kTotalDoller), 4000);
    EXPECT_EQ(file.onDisk()->getInt(keys::isGunBuyed(kCashGun)), 1);

    shop().SelectGun(1);
    failingSecondRow("Content/Stats/CSliders/Upgrade", "SWantoUpgradeGun/Panel/YesUpgrade");
    // The same rule for the upgrade: balance, level and range bonus stay as they were until the
    // retry, which leaves 4000 - 200 = 3800 and level 2.
    EXPECT_EQ(file.onDisk()->getInt(keys::kTotalDoller), 4000);
    EXPECT_EQ(file.onDisk()->getInt(keys::upgrade(1)), 1);
    EXPECT_FALSE(file.onDisk()->hasKey(keys::plusRange(1)));
    diskWorksAgain();
    EXPECT_EQ(file.onDisk()->getInt(keys::kTotalDoller), 3800);
    EXPECT_EQ(file.onDisk()->getInt(keys::upgrade(1)), 2);
}

// A swap of the primary and the secondary gun saves both places or neither.
TEST_F(ShopTest, ASwapOnAFailingDiskLandsWholeOrNotAtAll) {
    test::SavedGameFile file(*engine);
    // The statics and the stored keys start out equal, so the places found on disk afterwards can
    // only differ through the swap.
    PlayerPref::primarygun = 0;
    PlayerPref::secondarygun = 1;
    prefs().setInt(keys::kPrimary, 0);
    prefs().setInt(keys::kSecandary, 1);
    shop().SelectGun(1);
    prefs().failRowsAfter(1);
    // Gun 1 is the secondary, so making it primary moves gun 0 into its place. That changes two
    // keys, and the second row is the one that fails.
    shop().Primary();
    EXPECT_EQ(file.onDisk()->getInt(keys::kPrimary), 0);
    EXPECT_EQ(file.onDisk()->getInt(keys::kSecandary), 1);
    prefs().failRowsAfter(-1);
    ASSERT_TRUE(prefs().saveUnsaved());
    EXPECT_EQ(file.onDisk()->getInt(keys::kPrimary), 1);
    EXPECT_EQ(file.onDisk()->getInt(keys::kSecandary), 0);
}

TEST_F(ShopTest, TheBuyDialogsVideoOfferIsGreyedOutAndDeadWhenNoVideoCanPlay) {
    data().GunPrice[kCashGun] = 100;
    setBalances(500, 0);
    Object* offer = data().SWantoBuyGun->find("Panel/ADS");
    auto* button = offer->getComponent<ui::Button>();
    struct Case {
        const char* what;
        bool online, adsReady;
    };
    // The order matters: the second case clears the callback and the third has to put the counting
    // one back.
    for (const Case& c : {Case{"offline", false, true}, Case{"no video service", true, false},
                          Case{"online", true, true}}) {
        SCOPED_TRACE(c.what);
        Network::setMode(c.online ? Network::Mode::Online : Network::Mode::Offline);
        if (!c.adsReady) shop().showShopVideo = nullptr;
        if (c.adsReady && !shop().showShopVideo) shop().showShopVideo = [this] { ++videos; };
        shop().SelectGun(kCashGun);
        shop().Buy_Gun();
        bool playable = c.online && c.adsReady;
        EXPECT_EQ(button->interactable, playable);
        const Color& tint = offer->getComponent<ui::Image>()->color;
        // The offer's background is compared by its red channel and its icon by its alpha, each
        // against the colour the shop uses for a disabled button.
        EXPECT_FLOAT_EQ(tint.r, playable ? ui::palette::kOlive.r : shop().ColorDark.r);
        const Color& icon = offer->find("icon")->getComponent<ui::Image>()->color;
        EXPECT_FLOAT_EQ(icon.a, playable ? 1.0f : shop().ColorLowAlpha.a);
        EXPECT_EQ(button->acceptsPointer(), playable);
        int before = videos;
        // Calls the handler directly, past the button, so the handler itself must refuse when no
        // video can play. Only the increase is compared, because the count runs on across the
        // cases.
        shop().ShopVideoOffer();
        EXPECT_EQ(videos - before, playable ? 1 : 0);
    }
}

TEST_F(ShopTest, PrimaryAndSecondarySwapWhenTheOtherIsChosen) {
    struct Case {
        const char* what;
        int gun;
        bool asPrimary;
        int primary, secondary;  // afterwards
    };
    prefs().setInt(keys::isGunBuyed(kCashGun), 1);
    // The cases build on each other. From primary 0 and secondary 1 the pair goes to (1, 0), stays
    // there, becomes (1, 2) with the third gun, swaps to (2, 1) and stays there. Reordering them
    // changes the expected values.
    const Case cases[] = {
        {"the secondary made primary swaps", 1, true, 1, 0},
        {"a repeated primary changes nothing", 1, true, 1, 0},
        {"a third gun as secondary", kCashGun, false, 1, kCashGun},
        {"the primary made secondary swaps", 1, false, kCashGun, 1},
        {"a repeated secondary changes nothing", 1, false, kCashGun, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With both keys removed, finding one afterwards proves that this case wrote it.
        prefs().deleteKey(keys::kPrimary);
        prefs().deleteKey(keys::kSecandary);
        int before[] = {PlayerPref::primarygun, PlayerPref::secondarygun};
        shop().SelectGun(c.gun);
        c.asPrimary ? shop().Primary() : shop().Secondary();
        EXPECT_EQ(PlayerPref::primarygun, c.primary);
        EXPECT_EQ(PlayerPref::secondarygun, c.secondary);
        // Going from (1, 0) to (1, 2) is a change but no swap, so only the secondary key is
        // expected. Going from (0, 1) to (1, 0) is a swap and both keys must be written.
        bool unchanged = before[0] == c.primary && before[1] == c.secondary;
        // A change writes the moved gun, and the other key too when the two swapped.
        bool swapped = before[0] == c.secondary && before[1] == c.primary;
        EXPECT_EQ(prefs().hasKey(keys::kPrimary), !unchanged && (c.asPrimary || swapped));
        EXPECT_EQ(prefs().hasKey(keys::kSecandary), !unchanged && (!c.asPrimary || swapped));
        // The expected gun is also the default, so an unwritten key passes here and only a wrong
        // stored value fails.
        EXPECT_EQ(prefs().getInt(keys::kPrimary, c.primary), c.primary);
        EXPECT_EQ(prefs().getInt(keys::kSecandary, c.secondary), c.secondary);
        for (int gun : {0, 1, kCashGun}) {
            EXPECT_EQ(shown(entry(gun, "primary")), gun == c.primary) << gun;
            EXPECT_EQ(shown(entry(gun, "secondary")), gun == c.secondary) << gun;
        }
        // The highlighted button follows the slot that the gun on show now holds.
        EXPECT_EQ(looksSelected(data().primary), c.asPrimary);
        EXPECT_EQ(looksSelected(data().secondary), !c.asPrimary);
    }
}

TEST_F(ShopTest, UpgradesRaiseTheLevelToFourStoringAThirdOfTheWayEachTime) {
    // The step is a third of the distance to the maximum, rounded down: (90 - 40) / 3 = 16 for the
    // range and (31 - 30) / 3 = 0 for the damage. Three steps take the range from 40 to 56, 72 and
    // 88, short of the 90 that the last bar shows.
    const int gun = 1;
    data().range[gun] = 40;
    data().upgRange[gun] = 90;
    data().damage[gun] = 30;
    data().upgDamage[gun] = 31;  // a step of 0
    data().upgradePrice = {100, 200, 300, 400, 0};
    int cash = 1000;
    setBalances(cash, 0);
    shop().SelectGun(gun);
    struct Step {
        int level, price, afterRange;
    };
    // The price is the entry at the level being left, so the three upgrades cost 200, 300 and 400
    // and leave 100 of the 1000.
    for (const Step& s : {Step{1, 200, 56}, Step{2, 300, 72}, Step{3, 400, 88}}) {
        SCOPED_TRACE(s.level);
        ASSERT_TRUE(up(data().upgrade));
        EXPECT_EQ(data().CTxtupgradePrice->text, std::to_string(s.price));
        press(std::string(kShop) + "Content/Stats/CSliders/Upgrade");
        ASSERT_TRUE(up(data().SWantoUpgradeGun));
        // The dialog shows three values of the range. At level 2 they are 40 + 16 = 56 now, 72
        // after the upgrade and 90 as the maximum.
        EXPECT_FLOAT_EQ(bar(data().slBRange), float(40 + (s.level - 1) * 16));
        EXPECT_FLOAT_EQ(bar(data().slBPlusRange), float(s.afterRange));
        EXPECT_FLOAT_EQ(bar(data().slBUpgRange), 90);
        press(std::string(kShop) + "SWantoUpgradeGun/Panel/YesUpgrade");
        cash -= s.price;
        EXPECT_EQ(prefs().getInt(keys::upgrade(gun)), s.level + 1);
        EXPECT_EQ(textOf(entry(gun, "level")), "LV " + std::to_string(s.level + 1));
        // The bonus is stored apart from the gun's base value: 16, then 32, then 48.
        EXPECT_EQ(prefs().getInt(keys::plusRange(gun)), s.afterRange - 40);
        EXPECT_EQ(prefs().getInt(keys::plusDamage(gun)), 0);
        EXPECT_EQ(prefs().getInt(keys::kTotalDoller), cash);
        EXPECT_FLOAT_EQ(bar(data().slRange), float(s.afterRange));
        EXPECT_TRUE(up(data().CUpdrage[s.level + 1]));
        EXPECT_FALSE(up(data().CUpdrage[s.level]));
        EXPECT_FALSE(up(data().SWantoUpgradeGun));
    }
    EXPECT_FALSE(up(data().upgrade)) << "no upgrade past level 4";
    // Called directly, since the upgrade button is gone by now. At level 4 a confirmation must
    // change neither the level nor the cash.
    shop().YesUpdrage(1);
    EXPECT_EQ(prefs().getInt(keys::upgrade(gun)), 4) << "a stray confirmation sells nothing";
    EXPECT_EQ(prefs().getInt(keys::kTotalDoller), cash);
    EXPECT_EQ(MM_manager::upgragevalue(90, 40), 16);
    EXPECT_EQ(MM_manager::upgragevalue(31, 30), 0);
}

TEST_F(ShopTest, AnUpgradeNeedsItsPriceInCash) {
    data().upgradePrice = {100, 200, 300, 400, 0};
    struct Case {
        int cash;
        bool online;
        std::string shortOf;
    };
    // Gun 0 is at level 1 in a fresh game, so the price is 200: exactly that opens the
    // confirmation and 199 does not.
    for (const Case& c : {Case{200, true, ""}, Case{199, true, "Cash"},
                          Case{199, false, "Cash_withoutnet"}}) {
        SCOPED_TRACE(c.cash);
        Network::setMode(c.online ? Network::Mode::Online : Network::Mode::Offline);
        data().LOfMondy->setActive(false);
        data().SWantoUpgradeGun->setActive(false);
        setBalances(c.cash, 0);
        shop().SelectGun(0);
        // The argument 1 asks for an upgrade paid in cash; a later test passes 2, which leads to
        // the purchase dialog and checks medals.
        shop().WeaponUpgrade(1);
        EXPECT_EQ(shortOfShown(), c.shortOf);
        EXPECT_EQ(up(data().SWantoUpgradeGun), c.shortOf.empty());
    }
}

TEST_F(ShopTest, TheItemsStartAtLevelOneAndUpgradeForMedalsToFour) {
    // The levels of the items are not stored until the tab is opened for the first time, which
    // writes 1 for both.
    EXPECT_FALSE(prefs().hasKey(keys::kUpgradeGrenade));
    press(std::string(kShop) + "Content/List/ItemsTab");
    EXPECT_EQ(prefs().getInt(keys::kUpgradeGrenade), 1);
    EXPECT_EQ(prefs().getInt(keys::kUpgradeArmor), 1);
    EXPECT_TRUE(up(data().CUpdrage[1]));
    EXPECT_TRUE(up(data().CGarnade));
    EXPECT_FALSE(up(data().CSliders));
    EXPECT_FALSE(up(shop().CurrentGun));
    EXPECT_EQ(data().TxtGunName->text, "GRENADE");

    data().OtherItemPrice = {5, 10, 20, 30, 0};
    press(std::string(kShop) + "Content/List/Items/Armor");
    EXPECT_EQ(data().TxtGunName->text, "ARMOR");
    EXPECT_TRUE(up(data().CArmor));
    EXPECT_FALSE(up(data().CGarnade));
    setBalances(0, 60);
    // Exactly the three upgrades: 10 + 20 + 30 = 60, the entries at levels 1 to 3, so the last one
    // is paid with nothing to spare.
    int medals = 60;
    for (int level = 1; level < 4; ++level) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(up(data().ItemUpgrade));
        EXPECT_EQ(textOf(std::string(kShop) + "Content/ItemActions/ItemUpgrade/price"),
                  std::to_string(data().OtherItemPrice[level]));
        shop().ItemUpgrade();
        ASSERT_TRUE(up(data().SWantoUpgradeItem));
        EXPECT_TRUE(shown(std::string(kShop) + "SWantoUpgradeItem/Panel/ADS"));
        EXPECT_FALSE(shown(std::string(kShop) + "SWantoUpgradeItem/Panel/ADS_withoutnet"));
        press(std::string(kShop) + "SWantoUpgradeItem/Panel/YesUpgradeItem");
        medals -= data().OtherItemPrice[level];
        EXPECT_EQ(prefs().getInt(keys::kUpgradeArmor), level + 1);
        EXPECT_EQ(prefs().getInt(keys::kTotalMedal), medals);
        EXPECT_TRUE(up(data().CUpdrage[level + 1]));
    }
    EXPECT_FALSE(up(data().ItemUpgrade));
    EXPECT_EQ(prefs().getInt(keys::kUpgradeGrenade), 1) << "each item has its own level";

    // The grenade is still at level 1 and can be upgraded, so with no medals the shop has to say
    // what is short, in the offline form.
    Network::setMode(Network::Mode::Offline);
    press(std::string(kShop) + "Content/List/Items/Grenade");
    setBalances(0, 0);
    shop().ItemUpgrade();
    EXPECT_EQ(shortOfShown(), "Medal_withoutnet");
}

TEST_F(ShopTest, GrenadesAndArmorCostTheirOwnPriceAndCountUpAtOnce) {
    data().grenadePrice = 100;
    data().ArmorPrice = 150;
    press(std::string(kShop) + "Content/List/ItemsTab");
    // 120 lies between the two prices: too little for the armor at 150, enough for the grenade at
    // 100, which leaves 20.
    setBalances(120, 0);
    press(std::string(kShop) + "Content/List/Items/Armor");
    shop().Buy_OtherItem();
    // Both items are paid in cash, but a short balance brings up the item's own variant of the
    // dialog rather than "Cash".
    EXPECT_EQ(shortOfShown(), "Armor");
    EXPECT_FALSE(up(data().SWantoBuyOtherItem));

    data().LOfMondy->setActive(false);
    press(std::string(kShop) + "Content/List/Items/Grenade");
    press(std::string(kShop) + "Content/ItemActions/BuyItem");
    ASSERT_TRUE(up(data().SWantoBuyOtherItem));
    EXPECT_TRUE(shown(std::string(kShop) + "SWantoBuyOtherItem/Panel/Grenade"));
    EXPECT_FALSE(shown(std::string(kShop) + "SWantoBuyOtherItem/Panel/Armor"));
    press(std::string(kShop) + "SWantoBuyOtherItem/Panel/YesBuyItem");
    EXPECT_EQ(prefs().getInt(keys::kTotalGarnade), 1);
    EXPECT_EQ(prefs().getInt(keys::kTotalDoller), 20);
    // Read with no waiting after the purchase, unlike the gun test, which lets three seconds pass
    // before it reads the balance label.
    EXPECT_EQ(data().TxtTotalGarnade->text, "1");
    EXPECT_EQ(data().TxtTotalDaller->text, "20");
    EXPECT_FALSE(up(data().SWantoBuyOtherItem));

    Network::setMode(Network::Mode::Offline);
    setBalances(150, 0);
    press(std::string(kShop) + "Content/List/Items/Armor");
    shop().Buy_OtherItem();
    EXPECT_TRUE(shown(std::string(kShop) + "SWantoBuyOtherItem/Panel/Armor_withoutnet"));
    shop().YesBuyOtherItem();
    EXPECT_EQ(prefs().getInt(keys::kTotalArmor), 1);
    EXPECT_EQ(prefs().getInt(keys::kTotalDoller), 0);
}

TEST_F(ShopTest, AnActionOutOfReachIsDimmedWithWhatIsMissingAndStillOpensTheShortDialog) {
    struct Case {
        const char* button;  // under the shop's "Content/"
        std::function<void()> show;
        // A function rather than a value, because the cost depends on what show() has selected and
        // must be asked for afterwards.
        std::function<MM_manager::ShopCost()> cost;
        const char* shortOf;
    };
    // The inner lambda keeps its own copy of the item pointer; the callers pass string literals,
    // so it stays valid until the case runs.
    auto items = [this](const char* item) {
        return [this, item] {
            press(std::string(kShop) + "Content/List/ItemsTab");
            press(std::string(kShop) + "Content/List/Items/" + item);
        };
    };
    const Case cases[] = {
        {"Stats/CSliders/Buy", [this] { shop().SelectGun(kCashGun); },
         [this] { return shop().gunPurchaseCost(); }, "Cash"},
        {"Stats/CSliders/Buy", [this] { shop().SelectGun(kMedalGun); },
         [this] { return shop().gunPurchaseCost(); }, "Medal"},
        {"Stats/CSliders/Upgrade", [this] { shop().SelectGun(0); },
         [this] { return shop().gunUpgradeCost(); }, "Cash"},
        {"ItemActions/BuyItem", items("Armor"), [this] { return shop().itemPurchaseCost(); },
         "Armor"},
        {"ItemActions/ItemUpgrade", items("Grenade"), [this] { return shop().itemUpgradeCost(); },
         "Medal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " short of " + c.shortOf);
        press(std::string(kShop) + "Content/List/GunsTab");
        c.show();
        MM_manager::ShopCost cost = c.cost();
        // Keeps the balance of amount - 7 above zero.
        ASSERT_GT(cost.amount, 7);
        // Exactly 7 are missing in the currency that counts. A cash price of 1000 gives 993 cash
        // and no medals; a medal price of 300 gives 293 medals and 100000 cash, which must not
        // help.
        int cash = cost.cash ? cost.amount - 7 : 100000, medals = cost.cash ? 0 : cost.amount - 7;
        setBalances(cash, medals);
        // The balances were changed behind the shop's back, so the buttons get two frames to take
        // notice.
        frames(2);
        std::string path = std::string(kShop) + "Content/" + c.button;
        auto* image = at(path)->getComponent<ui::Image>();
        EXPECT_EQ(image->color, content::ShopShortfall::kDimmed);
        EXPECT_TRUE(shown(path + "/Short"));
        EXPECT_EQ(textOf(path + "/Short"), "NEED 7");
        // Dimmed does not mean disabled: the press must still go through and open the dialog.
        press(path);
        EXPECT_EQ(shortOfShown(), c.shortOf);
        data().LOfMondy->setActive(false);

        // Now exactly the price is there, so the same image must lose its dimming and the note its
        // place.
        setBalances(cost.cash ? cost.amount : 0, cost.cash ? 0 : cost.amount);
        frames(2);
        EXPECT_NE(image->color, content::ShopShortfall::kDimmed);
        EXPECT_FALSE(shown(path + "/Short"));
    }
}

TEST_F(ShopTest, TheRowOfTheGunOnShowStandsOutInTheList) {
    auto rowColour = [this](int gun) {
        return at(std::string(kShop) + "Content/List/Guns/Gun" + std::to_string(gun))
            ->getComponent<ui::Image>()
            ->color;
    };
    for (int gun : {0, kMedalGun, 1}) {
        press(std::string(kShop) + "Content/List/Guns/Gun" + std::to_string(gun));
        frames(1);
        for (int other = 0; other < 7; ++other) {
            if (other == gun) continue;
            EXPECT_NE(rowColour(gun), rowColour(other)) << gun << " " << other;
        }
        // The two rows after the chosen one must look alike, so only the chosen row stands out.
        // The modulo keeps the index within the seven rows: gun 4 compares rows 5 and 6.
        EXPECT_EQ(rowColour((gun + 1) % 7), rowColour((gun + 2) % 7));
    }
}

TEST_F(ShopTest, TakingTheVideoOfferClosesTheDialogSoItsRewardShowsAlone) {
    // With nothing in either balance the purchase is sure to fall short, which opens the dialog
    // that carries the offer.
    setBalances(0, 0);
    shop().SelectGun(kCashGun);
    shop().Buy_Gun();
    ASSERT_EQ(shortOfShown(), "Cash");
    press(std::string(kShop) + "LOfMondy/Panel/Cash/WatchVideo");
    EXPECT_EQ(videos, 1);
    EXPECT_FALSE(up(data().LOfMondy));
}

TEST_F(ShopTest, TheMedalBuyButtonTestsMedalsWhateverTheGunsCurrency) {
    data().GunPrice[kCashGun] = 70;
    struct Case {
        int medals;
        std::string shortOf;
    };
    for (const Case& c : {Case{70, ""}, Case{69, "Medal"}}) {
        SCOPED_TRACE(c.medals);
        data().LOfMondy->setActive(false);
        data().SWantoBuyGun->setActive(false);
        // Cash is plentiful throughout, so only the medals can decide. The price of 70 is compared
        // with them although this gun sells for cash: 70 is enough and 69 is not.
        setBalances(10000, c.medals);
        shop().SelectGun(kCashGun);
        shop().WeaponUpgrade(2);
        EXPECT_EQ(shortOfShown(), c.shortOf);
        EXPECT_EQ(up(data().SWantoBuyGun), c.shortOf.empty());
        EXPECT_FALSE(up(data().SWantoUpgradeGun));
    }
}

TEST_F(ShopTest, TheTutorialLayoutShowsTheFirstTwoGunsForSaleAndItsPurchasesCharge) {
    // Without this key the shop lays itself out for the tutorial, but only when Open_Waapon()
    // builds the page again.
    prefs().deleteKey(keys::kTutotialComplete);
    shop().Open_Waapon();
    for (int gun : {0, 1}) {
        EXPECT_TRUE(shown(entry(gun, "lock"))) << gun;
        EXPECT_TRUE(shown(entry(gun, "price"))) << gun;
        EXPECT_FALSE(shown(entry(gun, "primary"))) << gun;
        EXPECT_FALSE(shown(entry(gun, "secondary"))) << gun;
    }
    EXPECT_FALSE(upObject(data().primary));
    EXPECT_FALSE(upObject(data().secondary));
    EXPECT_FALSE(up(data().BtnGuns));
    setBalances(300, 300);
    shop().Tutorial_Gun1();
    shop().Tutorial_Gun2();
    // Together the two tutorial purchases take 100 from each balance.
    EXPECT_EQ(prefs().getInt(keys::kTotalDoller), 200);
    EXPECT_EQ(prefs().getInt(keys::kTotalMedal), 200);
    EXPECT_TRUE(looksSelected(data().secondary));
    EXPECT_FALSE(looksSelected(data().primary));
}

TEST_F(ShopTest, TheStandTurnsSlowlyAndAsFarAsTheShowroomIsDragged) {
    auto* stand = engine->find("ShopStand")->find("Turntable")->getComponent<content::ShopTurntable>();
    auto send = [this](InputEvent::Type type, float x) {
        InputEvent e;
        e.type = type;
        e.x = x;
        e.y = 360;
        // A move belongs to no button, so only the press and the release carry a name.
        if (type != InputEvent::Type::MouseMove) e.name = "Mouse Left";
        engine->service<EventHub>()->push(e);
        frames(1);
    };
    float before = stand->yaw();
    // Sixty frames make one second, so the turn measured here compares directly with
    // degreesPerSecond.
    frames(60);
    float idle = stand->yaw() - before;
    EXPECT_NEAR(idle, stand->degreesPerSecond, 1.0f) << "a second on its own";
    before = stand->yaw();
    send(InputEvent::Type::MouseDown, 600);
    // The drag is split into steps of 20 pixels, one a frame, so the stand follows a moving
    // pointer instead of a single jump.
    for (float x = 620; x <= 700; x += 20) send(InputEvent::Type::MouseMove, x);
    send(InputEvent::Type::MouseUp, 700);
    float dragged = stand->yaw() - before - 6 * idle / 60;
    // The pointer travels from 600 to 700, so 100 pixels' worth of turning is expected, with 2
    // degrees of slack.
    EXPECT_NEAR(dragged, 100 * content::StandTurner::kDegreesPerPixel, 2.0f);
    shop().ShoptoMenu();
    at("MenuCanvas/Shop")->setActive(false);
    before = stand->yaw();
    frames(30);
    // Compared for exact equality, as even a small idle turn would count as movement.
    EXPECT_EQ(stand->yaw(), before) << "the stand rests while the shop is shut";
}

TEST_F(ShopTest, BackOnTheGunsTabTheGunAndItsBarsReturn) {
    // Stored before the gun is selected, so the bar has to add the 12 to the base range both now
    // and after the change of tabs.
    prefs().setInt(keys::plusRange(1), 12);
    shop().SelectGun(1);
    press(std::string(kShop) + "Content/List/ItemsTab");
    EXPECT_FALSE(up(data().Gun[1]));
    press(std::string(kShop) + "Content/List/GunsTab");
    EXPECT_TRUE(up(data().Gun[1]));
    EXPECT_TRUE(up(data().CSliders));
    EXPECT_FALSE(up(data().CGarnade));
    EXPECT_EQ(data().TxtGunName->text, data().GunName[1]);
    EXPECT_FLOAT_EQ(bar(data().slRange), float(data().range[1] + 12)) << "with the bonus bought";

    // The shop is left while the items are showing, so reopening it proves that neither the tab
    // nor gun 1 is remembered.
    press(std::string(kShop) + "Content/List/ItemsTab");
    shop().ShoptoMenu();
    at("MenuCanvas/Shop")->setActive(false);
    press("MenuCanvas/MainMenu/Buttons/Shop");
    EXPECT_TRUE(shown(std::string(kShop) + "Content/List/Guns")) << "it opens on its guns";
    EXPECT_FALSE(shown(std::string(kShop) + "Content/List/Items"));
    EXPECT_EQ(data().TxtGunName->text, data().GunName[0]);
}

}  // namespace
}  // namespace velkrin
