// The weapon shop's side of the menu's data: buying and choosing guns, gun upgrades and the
// other items (grenades and armor). Every operation is bound to a button of the shop panel.
#include <algorithm>

#include "menu/MM_manager.h"
#include "platform/core/Engine.h"
#include "platform/os/Network.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "state/CarriedGuns.h"
#include "state/PlayerPref.h"
#include "state/PrefKeys.h"

namespace velkrin {

namespace {
// Level 4 is the last one: at it the upgrade buttons are hidden and the upgrade confirmations
// return early. A gun or item that starts at level 1 therefore has three paid steps, 1 to 2, 2 to
// 3 and 3 to 4.
constexpr int kMaxLevel = 4;
constexpr float kBarSeconds = 0.35f;
/// The not-enough-money dialog's variants, one for each currency or item short.
constexpr const char* kShortOf[] = {"Cash",  "Medal", "Grenade", "Armor", "Cash_withoutnet",
                                    "Medal_withoutnet", "Grenade_withoutnet",
                                    "Armor_withoutnet"};

// An empty reference is skipped, so the panel code can switch elements on and off without testing
// whether the scene provides them. The overload below does the same for raw pointers from a child
// lookup.
void setShown(const Ref<Object>& o, bool shown) {
    if (Object* obj = o.get()) obj->setActive(shown);
}
void setShown(Object* o, bool shown) {
    if (o) o->setActive(shown);
}
void setNumber(const Ref<ui::Text>& text, int value) {
    if (ui::Text* t = text.get()) t->text = std::to_string(value);
}
// Gives null for an empty reference, which setShown accepts, so a lookup can be passed straight on
// to it.
Object* childOf(const Ref<Object>& o, const char* path) {
    return o ? o->find(path) : nullptr;
}
/// An entry of a per-gun or per-level table; empty (0) past its end.
template <typename T>
T entryOf(const std::vector<T>& table, int index) {
    // Callers use this instead of their own range checks. With five prices, index 4 gives the last
    // one and index 5 gives 0; a table of references gives an empty one, which setShown ignores,
    // and a bool table gives false.
    return index >= 0 && static_cast<size_t>(index) < table.size() ? table[index] : T{};
}
/// A stat bar glides to its new value.
void setBar(Engine& engine, const Ref<ui::Slider>& bar, int value) {
    ui::Slider* slider = bar.get();
    if (!slider) return;
    // Without a tween service the bar jumps to its value at once, so the number shown is right
    // either way.
    auto* tweens = engine.service<TweenService>();
    if (!tweens) {
        slider->setValue(static_cast<float>(value));
        return;
    }
    // A glide still running is stopped before the new one starts, because two of them would write
    // to the same slider. The new glide starts from wherever the old one left the bar.
    tweens->stopAll(*slider);
    TweenSpec glide;
    glide.from = slider->value();
    glide.to = static_cast<float>(value);
    glide.duration = kBarSeconds;
    glide.ease = Ease::OutExpo;
    glide.realTime = true;
    // The handler keeps its own copy of the reference and looks the slider up again at each step,
    // so a step that finds no slider does nothing.
    glide.onStep = [bar](float v) {
        if (ui::Slider* s = bar.get()) s->setValue(v);
    };
    tweens->start(*slider, std::move(glide));
}
// The item name goes in unchanged, so "armor" gives "upgradearmor". Capitals count: the dialog
// variant name "Armor" would address a different key.
std::string itemLevelKey(const std::string& item) {
    return "upgrade" + item;
}
}  // namespace

// Both conditions are needed: a callback set by the ads and a reachable network. The dialogs ask
// this when they choose between a normal variant and its "_withoutnet" twin.
bool MM_manager::shopVideoAvailable() const {
    return showShopVideo && Network::reachable();
}

void MM_manager::ShopVideoOffer() {
    // Asked again at the press, since the network may have gone since the dialog was drawn.
    if (!shopVideoAvailable()) return;
    // The video's reward window comes next, alone: the dialog that offered it closes.
    for (const Ref<Object>& dialog : {OBWeapon.LOfMondy, OBWeapon.SWantoBuyGun,
                                      OBWeapon.SWantoUpgradeItem})
        setShown(dialog, false);
    showShopVideo();
}

int MM_manager::upgragevalue(int up, int org) {
    // Upgrades move in whole steps of this size. From 40 to 70 the step is 10 and three upgrades
    // reach 70; from 40 to 60 it is 20 / 3 = 6, so three upgrades add 18 and end at 58.
    return (up - org) / 3;
}

// Buy_Gun, WeaponUpgrade and Buy_OtherItem call this before they compare a price with the totals
// in PlayerPref, so the comparison uses refreshed balances.
void MM_manager::reloadBalances() {
    Wallet(engine().prefs()).refreshAll();
}

// Meant for cash and medals: whatever is not medals is counted down on the cash display. Callers
// that save something along with the payment open a preference batch first and return when this
// gives false.
bool MM_manager::pay(Balance which, int price) {
    Wallet wallet(engine().prefs());
    // Read before the spend, because it is where the count starts: with 500 cash and a price of
    // 100 the display runs from 500 to 400.
    int before = wallet.balance(which);
    if (!wallet.spend(which, price)) return false;
    animation_number(float(before), float(wallet.balance(which)),
                     which == Balance::Medals ? "shopMedalAnaimation" : "shopCashAnaimation");
    return true;
}

void MM_manager::showSelectionLook(int gun) {
    bool isPrimary = PlayerPref::primarygun == gun;
    // A gun found in both places counts as the primary, so the two buttons never look selected
    // together. A gun in neither place leaves both unselected.
    bool isSecondary = !isPrimary && PlayerPref::secondarygun == gun;
    if (ui::Image* p = OBWeapon.primary.get())
        p->sprite = isPrimary ? OBWeapon.Select_Pr_Sec : OBWeapon.UnSelect_Pr_Sec;
    if (ui::Image* s = OBWeapon.secondary.get())
        s->sprite = isSecondary ? OBWeapon.Select_Pr_Sec : OBWeapon.UnSelect_Pr_Sec;
}

// With bonuses, a base range of 40 and a saved bonus of 10 show as 50; without them the bar shows
// 40. The fully upgraded bars come straight from the catalogue and ignore the flag.
void MM_manager::showGunStats(int gun, bool withBonus) {
    PreferenceStore& prefs = engine().prefs();
    const Weapon& w = OBWeapon;
    auto bonus = [&](const std::string& key) { return withBonus ? prefs.getInt(key) : 0; };
    setBar(engine(), w.slRange, entryOf(w.range, gun) + bonus(keys::plusRange(gun)));
    setBar(engine(), w.slDamage, entryOf(w.damage, gun) + bonus(keys::plusDamage(gun)));
    setBar(engine(), w.slAccuracy, entryOf(w.accuracy, gun) + bonus(keys::plusAccuracy(gun)));
    setBar(engine(), w.slUpgRange, entryOf(w.upgRange, gun));
    setBar(engine(), w.slUpgDamage, entryOf(w.upgDamage, gun));
    setBar(engine(), w.slUpgAccuracy, entryOf(w.upgAccuracy, gun));
}

void MM_manager::showLevel(int level) {
    // The old indicator is hidden before the reference is replaced, since afterwards nothing here
    // would remember which one to switch off.
    setShown(CurrentUpgradeGun_Level, false);
    CurrentUpgradeGun_Level = entryOf(OBWeapon.CUpdrage, level);
    setShown(CurrentUpgradeGun_Level, true);
    // This text takes the gun upgrade price even when the level belongs to a grenade or armor.
    // Item prices are written separately, to the "price" child of the item upgrade button.
    setNumber(OBWeapon.CTxtupgradePrice, entryOf(OBWeapon.upgradePrice, level));
}

// Called when the shop opens and after a purchase or an upgrade, once the new values are saved,
// because it reads ownership and level from the preferences. The "level" child must carry a text
// component.
void MM_manager::showListLevel(int gun) {
    Object* label = childOf(entryOf(OBWeapon.GunPanel, gun), "level");
    if (!label) return;
    PreferenceStore& prefs = engine().prefs();
    bool owned = prefs.getInt(keys::isGunBuyed(gun)) == 1;
    label->setActive(owned);
    int level = std::clamp(prefs.getInt(keys::upgrade(gun)), 0, kMaxLevel);
    label->getComponent<ui::Text>()->text = "LV " + std::to_string(level);
}

// Shows one variant and hides none, so callers run hideShortOfVariants first; otherwise the
// variant of an earlier dialog would stay visible beside the new one.
void MM_manager::showShortOf(const std::string& what) {
    // Grenades and armor are bought with cash, so being short for "Grenade" or "Armor" makes the
    // video pay cash, not the item.
    shopVideoReward = what == "Medal" ? "Medal" : "Cash";
    Object* panel = childOf(OBWeapon.LOfMondy, "Panel");
    std::string variant = shopVideoAvailable() ? what : what + "_withoutnet";
    setShown(panel ? panel->find(variant) : nullptr, true);
    setShown(OBWeapon.LOfMondy, true);
}

namespace {
// Leaves the dialog itself as it is and clears its variants. A new variant name used with
// showShortOf has to be added to kShortOf as well, or it would not be hidden here.
void hideShortOfVariants(const Ref<Object>& dialog) {
    Object* panel = childOf(dialog, "Panel");
    if (!panel) return;
    for (const char* name : kShortOf) setShown(panel->find(name), false);
}
/// A gun's upgrade level as stored, kept within 0..4.
int levelOf(const PreferenceStore& prefs, const std::string& key) {
    return std::clamp(prefs.getInt(key), 0, kMaxLevel);
}
}  // namespace

// Resets the shop to gun 0, collects the list entries' children, draws ownership and levels, and
// last lays the tutorial state over the result.
void MM_manager::Open_Waapon() {
    PreferenceStore& prefs = engine().prefs();
    Weapon& w = OBWeapon;
    Gun_Num = 0;
    // The lists are filled with push_back below, so entries from an earlier opening would stay in
    // front and shift the indexes.
    WLock.clear();
    WPrimary.clear();
    WSeconary.clear();
    WPrice.clear();
    WTextPrice.clear();
    for (const Ref<Object>& entryObject : w.GunPanel) {
        WLock.push_back(childOf(entryObject, "lock"));
        WPrimary.push_back(childOf(entryObject, "primary"));
        WSeconary.push_back(childOf(entryObject, "secondary"));
        WPrice.push_back(childOf(entryObject, "price"));
        Object* text = childOf(entryObject, "price/Text");
        // A missing child still adds an empty entry, which keeps index n of all five lists on gun
        // n.
        WTextPrice.push_back(text ? text->getComponent<ui::Text>() : nullptr);
    }
    showSelectionLook(0);
    Tutorial_Lock_gun1 = entryOf(WLock, 0);
    Tutorial_Lock_gun2 = entryOf(WLock, 1);
    Tutorial_price_gun1 = entryOf(WPrice, 0);
    Tutorial_price_gun2 = entryOf(WPrice, 1);

    setShown(CurrentGun, false);
    CurrentGun = entryOf(w.Gun, 0);
    setShown(CurrentGun, true);
    setNumber(w.TxtTotalDaller, PlayerPref::TotalDoller);
    setNumber(w.TxtTotalMedal, PlayerPref::TotalMedal);
    setNumber(w.TxtTotalArmor, TotalArmor);
    setNumber(w.TxtTotalGarnade, TotalGrenade);
    if (ui::Text* name = w.TxtGunName.get()) name->text = entryOf(w.GunName, 0);
    setShown(w.CGarnade, false);
    setShown(w.CArmor, false);
    setShown(w.CSliders, true);
    showGunStats(0, false);

    // Gun 0 is saved as bought at each opening, before the loop below reads ownership, so its list
    // entry shows it as owned even on a fresh save.
    prefs.setInt(keys::isGunBuyed(0), 1);
    for (size_t n = 0; n < w.GunPanel.size(); ++n) {
        int gun = static_cast<int>(n);
        setShown(WPrimary[n], gun == PlayerPref::primarygun);
        setShown(WSeconary[n], gun == PlayerPref::secondarygun);
        bool owned = ownsGun(prefs, gun);
        setShown(WLock[n], !owned);
        setShown(WPrice[n], !owned);
        if (owned) setShown(w.Buy, false);
        setNumber(WTextPrice[n], entryOf(w.GunPrice, gun));
        showListLevel(gun);
    }

    int level = levelOf(prefs, keys::upgrade(0));
    showLevel(level);
    setShown(w.upgrade, level < kMaxLevel);
    setShown(w.primary ? &w.primary->object() : nullptr, true);
    setShown(w.secondary ? &w.secondary->object() : nullptr, true);
    setShown(w.BtnOtherItem, false);
    setShown(w.BtnGuns, true);

    // Until the tutorial key exists, this block overrides the normal state and so has to come
    // after it. The locks and prices of guns 0 and 1 are shown again, although gun 0 was saved as
    // owned above, and the choice buttons and tabs are hidden.
    if (!prefs.hasKey(keys::kTutotialComplete)) {
        setShown(w.primary ? &w.primary->object() : nullptr, false);
        setShown(w.secondary ? &w.secondary->object() : nullptr, false);
        setShown(w.BtnOtherItem, false);
        setShown(w.BtnGuns, false);
        for (int gun : {0, 1}) {
            setShown(entryOf(WPrimary, gun), false);
            setShown(entryOf(WSeconary, gun), false);
        }
        for (const Ref<Object>& o :
             {Tutorial_Lock_gun1, Tutorial_Lock_gun2, Tutorial_price_gun1, Tutorial_price_gun2})
            setShown(o, true);
        if (ui::Image* p = w.primary.get()) p->sprite = w.Select_Pr_Sec;
        if (ui::Image* s = w.secondary.get()) s->sprite = w.UnSelect_Pr_Sec;
    }
}

// Puts one gun on show and remembers its number in Gun_Num, which the buy, upgrade and choose
// buttons act on afterwards. Buying is offered for a gun not owned; choosing and upgrading for an
// owned one.
void MM_manager::SelectGun(int Gunno) {
    PreferenceStore& prefs = engine().prefs();
    Weapon& w = OBWeapon;
    int g = Gunno;
    Gun_Num = g;
    setShown(CurrentGun, false);
    CurrentGun = entryOf(w.Gun, g);
    setShown(CurrentGun, true);
    showSelectionLook(g);
    showGunStats(g, true);
    if (ui::Text* name = w.TxtGunName.get()) name->text = entryOf(w.GunName, g);
    setShown(w.CSliders, true);

    int level = levelOf(prefs, keys::upgrade(g));
    bool owned = ownsGun(prefs, g);
    setShown(w.Buy, !owned);
    setShown(w.upgrade, owned && level < kMaxLevel);
    setShown(w.primary ? &w.primary->object() : nullptr, owned);
    setShown(w.secondary ? &w.secondary->object() : nullptr, owned);
    if (!owned) {
        setNumber(w.txtCDollerBuy, entryOf(w.GunPrice, g));
        setNumber(w.TxtCMedalUpgrade, 50);
        bool cash = entryOf(w.IsBuyedByDoller, g);
        setShown(w.CDoller, cash);
        setShown(w.CMedal, !cash);
        // This also writes the price of level 0, so the next line must follow it to show the price
        // for the stored level instead.
        showLevel(0);
        setNumber(w.CTxtupgradePrice, entryOf(w.upgradePrice, level));
    } else {
        showLevel(level);
    }
    setShown(w.CArmor, false);
    setShown(w.CGarnade, false);
    setShown(w.BtnOtherItem, false);
    setShown(w.BtnGuns, true);
}

// Brings back the gun that was on show before the grenade or armor page. That page hides the model
// but leaves Gun_Num alone, so the number still names the right gun.
void MM_manager::BWeapon() {
    setShown(CurrentGun, false);
    CurrentGun = entryOf(OBWeapon.Gun, Gun_Num);
    setShown(CurrentGun, true);
    const Weapon& w = OBWeapon;
    setBar(engine(), w.slRange, entryOf(w.range, Gun_Num));
    setBar(engine(), w.slDamage, entryOf(w.damage, Gun_Num));
    setBar(engine(), w.slAccuracy, entryOf(w.accuracy, Gun_Num));
}

// Checks the balance and opens a dialog; nothing is spent until YesBuyGun. A balance equal to the
// price is enough: 500 buys a gun for 500, while 499 opens the not-enough-money dialog.
void MM_manager::Buy_Gun() {
    reloadBalances();
    hideShortOfVariants(OBWeapon.LOfMondy);
    int g = Gun_Num;
    int price = entryOf(OBWeapon.GunPrice, g);
    if (!entryOf(OBWeapon.IsBuyedByDoller, g)) {
        if (price <= PlayerPref::TotalMedal) {
            setShown(OBWeapon.SWantoBuyGun, true);
        } else {
            showShortOf("Medal");
        }
        return;
    }
    if (price > PlayerPref::TotalDoller) {
        showShortOf("Cash");
        return;
    }
    setShown(OBWeapon.SWantoBuyGun, true);
    // The video offer is greyed out and does not respond while no video can play.
    Object* offer = childOf(OBWeapon.SWantoBuyGun, "Panel/ADS");
    if (!offer) return;
    bool playable = shopVideoAvailable();
    if (auto* image = offer->getComponent<ui::Image>())
        image->color = playable ? ui::palette::kOlive : ColorDark;
    if (auto* button = offer->getComponent<ui::Button>()) button->interactable = playable;
    for (const char* faded : {"icon", "Text"}) {
        Object* part = offer->find(faded);
        if (auto* image = part ? part->getComponent<ui::Image>() : nullptr)
            image->color = playable ? Color::white() : ColorLowAlpha;
        // Only the opacity of the caption changes, 1 or 0.35, so its own colour is kept. The icon
        // has its whole tint replaced.
        if (auto* caption = part ? part->getComponent<ui::Text>() : nullptr)
            caption->color.a = playable ? 1.0f : ColorLowAlpha.a;
    }
}

void MM_manager::YesBuyGun() {
    PreferenceStore& prefs = engine().prefs();
    Weapon& w = OBWeapon;
    reloadBalances();
    int g = Gun_Num;
    int price = entryOf(w.GunPrice, g);
    // The price and the gun are saved together: a crash between them must not take the
    // money and leave the gun unowned.
    PreferenceStore::Batch purchase(prefs);
    // Runs inside the batch so the spend is saved with the ownership below. When the balance is
    // short, it returns with the gun and the dialog unchanged.
    if (!pay(entryOf(w.IsBuyedByDoller, g) ? Balance::Cash : Balance::Medals, price)) return;
    setShown(entryOf(WLock, g), false);
    setShown(entryOf(WPrice, g), false);
    setShown(w.Buy, false);
    setShown(w.upgrade, true);
    setShown(w.primary ? &w.primary->object() : nullptr, true);
    setShown(w.secondary ? &w.secondary->object() : nullptr, true);
    prefs.setInt(keys::isGunBuyed(g), 1);
    // A new gun starts at level 1 at once, as the menu start would set it: otherwise its
    // first upgrade would be paid for and change nothing.
    if (!prefs.hasKey(keys::upgrade(g))) prefs.setInt(keys::upgrade(g), 1);
    setShown(w.SWantoBuyGun, false);
    // Read after the level has been set above, so a newly bought gun shows indicator 1 and the
    // price of the upgrade from 1 to 2.
    showLevel(levelOf(prefs, keys::upgrade(g)));
    showListLevel(g);
}

void MM_manager::Primary() {
    chooseGun(true);
}

void MM_manager::Secondary() {
    chooseGun(false);
}

// With primary 0, secondary 1 and gun 1 on show, Primary() makes gun 1 the primary and gun 0 the
// secondary. With gun 2 on show, gun 2 replaces gun 0 and the secondary stays 1. It expects an
// owned gun, as SelectGun hides both buttons for others.
void MM_manager::chooseGun(bool asPrimary) {
    Weapon& w = OBWeapon;
    int& mine = asPrimary ? PlayerPref::primarygun : PlayerPref::secondarygun;
    int& other = asPrimary ? PlayerPref::secondarygun : PlayerPref::primarygun;
    const char* myKey = asPrimary ? keys::kPrimary : keys::kSecandary;
    const char* otherKey = asPrimary ? keys::kSecandary : keys::kPrimary;
    const std::vector<Ref<Object>>& myMarks = asPrimary ? WPrimary : WSeconary;
    const std::vector<Ref<Object>>& otherMarks = asPrimary ? WSeconary : WPrimary;
    // The old values are copied first because mine and other refer to the live PlayerPref fields,
    // which are overwritten below.
    int was = mine, held = other, g = Gun_Num;
    if (was == g) return;
    if (ui::Image* img = (asPrimary ? w.primary : w.secondary).get()) img->sprite = w.Select_Pr_Sec;
    if (ui::Image* img = (asPrimary ? w.secondary : w.primary).get())
        img->sprite = w.UnSelect_Pr_Sec;
    setShown(entryOf(myMarks, was), false);
    // The other place's mark is cleared here and set again in one of the two branches below, on
    // the replaced gun after a swap and on the same gun otherwise.
    setShown(entryOf(otherMarks, held), false);
    setShown(entryOf(myMarks, g), true);
    setShown(entryOf(otherMarks, g), false);
    PreferenceStore& prefs = engine().prefs();
    PreferenceStore::Batch choice(prefs);  // a swap saves both places together
    if (held == g) {
        other = was;
        prefs.setInt(otherKey, was);
        setShown(entryOf(otherMarks, was), true);
    } else {
        setShown(entryOf(otherMarks, held), true);
    }
    mine = g;
    prefs.setInt(myKey, g);
}

// Takes the payment and counts the display down; ownership is not written here. With less than 100
// cash, nothing is spent.
void MM_manager::Tutorial_Gun1() {
    pay(Balance::Cash, 100);
}

// Moves the selected look from the primary button, where Open_Waapon's tutorial state put it, to
// the secondary one. The gun numbers in PlayerPref do not change here.
void MM_manager::Tutorial_Gun2() {
    if (ui::Image* img = OBWeapon.primary.get()) img->sprite = OBWeapon.UnSelect_Pr_Sec;
    if (ui::Image* img = OBWeapon.secondary.get()) img->sprite = OBWeapon.Select_Pr_Sec;
    pay(Balance::Medals, 100);
}

// Checks the balance and opens a dialog without spending. For type 1 it also works out the bonuses
// that YesUpdrage will save, so it has to run for the gun on show before that confirmation.
void MM_manager::WeaponUpgrade(int type) {
    PreferenceStore& prefs = engine().prefs();
    Weapon& w = OBWeapon;
    int g = Gun_Num;
    int level = levelOf(prefs, keys::upgrade(g));
    reloadBalances();
    setNumber(w.CTxtupgradePrice, entryOf(w.upgradePrice, level));
    hideShortOfVariants(w.LOfMondy);
    if (type == 2) {
        if (PlayerPref::TotalMedal >= entryOf(w.GunPrice, g)) {
            setShown(w.SWantoBuyGun, true);
        } else {
            showShortOf("Medal");
        }
        return;
    }
    if (type != 1) return;
    if (PlayerPref::TotalDoller < entryOf(w.upgradePrice, level)) {
        showShortOf("Cash");
    } else {
        setShown(w.SWantoUpgradeGun, true);
    }
    // The arrays from here on all run in the order range, damage, accuracy, and the loop pairs
    // them by index, so a reordering must be made in all of them.
    int base[] = {entryOf(w.range, g), entryOf(w.damage, g), entryOf(w.accuracy, g)};
    int full[] = {entryOf(w.upgRange, g), entryOf(w.upgDamage, g), entryOf(w.upgAccuracy, g)};
    int bonus[] = {prefs.getInt(keys::plusRange(g)), prefs.getInt(keys::plusDamage(g)),
                   prefs.getInt(keys::plusAccuracy(g))};
    const Ref<ui::Slider>* now[] = {&w.slBRange, &w.slBDamage, &w.slBAccuracy};
    const Ref<ui::Slider>* next[] = {&w.slBPlusRange, &w.slBPlusDamage, &w.slBPlusAccuracy};
    const Ref<ui::Slider>* top[] = {&w.slBUpgRange, &w.slBUpgDamage, &w.slBUpgAccuracy};
    int* pending[] = {&plus_range, &plus_demage, &plus_accuracy};
    // With base 40, full 70, level 2 and a saved bonus of 10, the step is 10: the bars show 50
    // now, 60 next and 70 at the top, and the pending bonus is 20. That is the whole bonus counted
    // from the base, so it replaces the saved one.
    for (int i = 0; i < 3; ++i) {
        setBar(engine(), *now[i], base[i] + bonus[i]);
        setBar(engine(), *top[i], full[i]);
        *pending[i] = level * upgragevalue(full[i], base[i]);
        setBar(engine(), *next[i], base[i] + *pending[i]);
    }
}

void MM_manager::YesUpdrage(int type) {
    PreferenceStore& prefs = engine().prefs();
    Weapon& w = OBWeapon;
    reloadBalances();
    if (type != 1) return;
    int g = Gun_Num;
    int level = levelOf(prefs, keys::upgrade(g));
    if (level >= kMaxLevel) return;  // fully upgraded: nothing left to sell
    // The price, the new stats and the level are saved together.
    PreferenceStore::Batch upgrade(prefs);
    if (!pay(Balance::Cash, entryOf(w.upgradePrice, level))) return;
    // The saved bonuses have not been overwritten yet, so these dialog bars show the stats from
    // before the upgrade.
    setBar(engine(), w.slBRange, entryOf(w.range, g) + prefs.getInt(keys::plusRange(g)));
    setBar(engine(), w.slBDamage, entryOf(w.damage, g) + prefs.getInt(keys::plusDamage(g)));
    setBar(engine(), w.slBAccuracy, entryOf(w.accuracy, g) + prefs.getInt(keys::plusAccuracy(g)));
    setBar(engine(), w.slBUpgRange, entryOf(w.upgRange, g));
    setBar(engine(), w.slBUpgDamage, entryOf(w.upgDamage, g));
    setBar(engine(), w.slBUpgAccuracy, entryOf(w.upgAccuracy, g));
    // These totals were prepared by WeaponUpgrade(1) and overwrite the saved bonuses; adding them
    // would count earlier upgrades twice.
    prefs.setInt(keys::plusRange(g), plus_range);
    prefs.setInt(keys::plusDamage(g), plus_demage);
    prefs.setInt(keys::plusAccuracy(g), plus_accuracy);
    // Must follow the three writes above, since it reads the bonuses back from the preferences.
    showGunStats(g, true);
    prefs.setInt(keys::upgrade(g), level + 1);
    showListLevel(g);
    // After the step from 3 to 4 the button disappears; after any earlier step it stays.
    setShown(w.upgrade, level + 1 < kMaxLevel);
    showLevel(level + 1);
    setShown(w.SWantoUpgradeGun, false);
}

void MM_manager::openOtherItem(const std::string& type) {
    PreferenceStore& prefs = engine().prefs();
    Weapon& w = OBWeapon;
    // One key stands for the pair: if the grenade level is absent, both items start at level 1.
    if (!prefs.hasKey(keys::kUpgradeGrenade)) {
        prefs.setInt(keys::kUpgradeGrenade, 1);
        prefs.setInt(keys::kUpgradeArmor, 1);
    }
    // The upgrade methods read itemtype and the purchase methods read otheritemtype, so both have
    // to name the item on show.
    otheritemtype = itemtype = otheritem = type;
    int level = levelOf(prefs, itemLevelKey(type));
    setShown(w.ItemUpgrade, level < kMaxLevel);
    if (Object* price = childOf(w.ItemUpgrade, "price"))
        price->getComponent<ui::Text>()->text = std::to_string(entryOf(w.OtherItemPrice, level));
    showLevel(level);
    if (type != "grenade" && type != "armor") return;
    bool grenade = type == "grenade";
    // The model is hidden but CurrentGun keeps its reference, so SelectGun or BWeapon can take
    // over from it later.
    setShown(CurrentGun, false);
    if (ui::Text* name = w.TxtGunName.get()) name->text = grenade ? "GRENADE" : "ARMOR";
    setShown(w.CSliders, false);
    setShown(w.primary ? &w.primary->object() : nullptr, false);
    setShown(w.secondary ? &w.secondary->object() : nullptr, false);
    setShown(w.CGarnade, grenade);
    setShown(w.CArmor, !grenade);
    setShown(w.BtnOtherItem, true);
    setShown(w.BtnGuns, false);
}

// Checks the medals for the step from the current level and opens the confirmation; YesUpgradeItem
// does the spending.
void MM_manager::ItemUpgrade() {
    Weapon& w = OBWeapon;
    hideShortOfVariants(w.LOfMondy);
    int level = levelOf(engine().prefs(), itemLevelKey(itemtype));
    if (PlayerPref::TotalMedal < entryOf(w.OtherItemPrice, level)) {
        showShortOf("Medal");
        return;
    }
    setShown(w.SWantoUpgradeItem, true);
    Object* panel = childOf(w.SWantoUpgradeItem, "Panel");
    if (!panel) return;
    bool playable = shopVideoAvailable();
    // Exactly one of the two offers is switched on, so one left over from an earlier opening
    // cannot stay beside the other.
    setShown(panel->find("ADS"), playable);
    setShown(panel->find("ADS_withoutnet"), !playable);
}

void MM_manager::YesUpgradeItem() {
    PreferenceStore& prefs = engine().prefs();
    Weapon& w = OBWeapon;
    reloadBalances();
    int level = levelOf(prefs, itemLevelKey(itemtype));
    if (level >= kMaxLevel) return;  // fully upgraded: nothing left to sell
    PreferenceStore::Batch upgrade(prefs);  // the price and the level together
    // When medals are short this returns before the level is written, and the confirmation stays
    // open.
    if (!pay(Balance::Medals, entryOf(w.OtherItemPrice, level))) return;
    prefs.setInt(itemLevelKey(itemtype), level + 1);
    setShown(w.ItemUpgrade, level + 1 < kMaxLevel);
    showLevel(level + 1);
    setShown(w.SWantoUpgradeItem, false);
    if (Object* priceText = childOf(w.ItemUpgrade, "price"))
        priceText->getComponent<ui::Text>()->text =
            std::to_string(entryOf(w.OtherItemPrice, level + 1));
}

// Clears the variants of both possible dialogs first, then opens one of them. At a price of 100, a
// balance of 100 opens the confirmation and 99 the not-enough-money dialog.
void MM_manager::Buy_OtherItem() {
    Weapon& w = OBWeapon;
    reloadBalances();
    Object* panel = childOf(w.SWantoBuyOtherItem, "Panel");
    for (const char* name : {"Grenade", "Armor", "Grenade_withoutnet", "Armor_withoutnet"})
        setShown(panel ? panel->find(name) : nullptr, false);
    hideShortOfVariants(w.LOfMondy);
    if (otheritemtype != "grenade" && otheritemtype != "armor") return;
    bool grenade = otheritemtype == "grenade";
    std::string item = grenade ? "Grenade" : "Armor";
    if (PlayerPref::TotalDoller < (grenade ? w.grenadePrice : w.ArmorPrice)) {
        showShortOf(item);
        return;
    }
    setShown(w.SWantoBuyOtherItem, true);
    std::string variant = shopVideoAvailable() ? item : item + "_withoutnet";
    setShown(panel ? panel->find(variant) : nullptr, true);
}

void MM_manager::YesBuyOtherItem() {
    PreferenceStore& prefs = engine().prefs();
    Weapon& w = OBWeapon;
    reloadBalances();
    if (otheritemtype != "grenade" && otheritemtype != "armor") return;
    bool grenade = otheritemtype == "grenade";
    Wallet wallet(prefs);
    PreferenceStore::Batch purchase(prefs);  // the cash and the item together
    // Spends through the wallet directly instead of pay, so the cash text is set to its new total
    // at once without counting down. A short balance returns before any item is added.
    if (!wallet.spend(Balance::Cash, grenade ? w.grenadePrice : w.ArmorPrice)) return;
    setNumber(w.TxtTotalDaller, PlayerPref::TotalDoller);
    setShown(w.SWantoBuyOtherItem, false);
    // The menu's own counts follow, so the shop shows them when it opens again.
    if (grenade) {
        // The count returned by the wallet becomes the menu's own, so the static field and the
        // text show the same number.
        TotalGrenade = wallet.earn(Balance::Grenades, 1);
        setNumber(w.TxtTotalGarnade, TotalGrenade);
    } else {
        TotalArmor = wallet.earn(Balance::Armor, 1);
        setNumber(w.TxtTotalArmor, TotalArmor);
    }
}

// Reads the same two tables as YesBuyGun, so the amount and currency reported here match what that
// purchase takes.
MM_manager::ShopCost MM_manager::gunPurchaseCost() const {
    return {entryOf(OBWeapon.GunPrice, Gun_Num), entryOf(OBWeapon.IsBuyedByDoller, Gun_Num)};
}

// Gun upgrades are paid in cash, priced by the level the gun has now: at level 2 this is entry 2,
// the cost of reaching level 3.
MM_manager::ShopCost MM_manager::gunUpgradeCost() const {
    int level = levelOf(engine().prefs(), keys::upgrade(Gun_Num));
    return {entryOf(OBWeapon.upgradePrice, level), true};
}

MM_manager::ShopCost MM_manager::itemPurchaseCost() const {
    // Whatever is not "armor" gets the grenade price, including the state before openOtherItem has
    // chosen an item.
    return {otheritemtype == "armor" ? OBWeapon.ArmorPrice : OBWeapon.grenadePrice, true};
}

MM_manager::ShopCost MM_manager::itemUpgradeCost() const {
    int level = levelOf(engine().prefs(), itemLevelKey(itemtype));
    // False marks medals, the balance YesUpgradeItem spends for the same table entry.
    return {entryOf(OBWeapon.OtherItemPrice, level), false};
}

}  // namespace velkrin
