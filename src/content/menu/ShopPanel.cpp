/*
 * Builds the shop screen of the menu and connects it to the manager that runs it. buildShopPanel
 * copies the gun catalogue and prices into `OBWeapon`, and the helpers store there the widgets the
 * manager works on; clicks then go to MM_manager methods, with the list switching and some price
 * texts handled here. Build order matters: later siblings draw over earlier ones, the item list
 * and tabs need the price text that buildItemViews returns, and the gun column looks up texts
 * inside dialogs that must already exist. Handlers hold plain pointers and references, so they
 * rely on the widgets and the manager outliving the buttons.
 */
#include "content/menu/MenuPanels.h"

#include "content/ads/RewardAdPanels.h"
#include "content/data/GunCatalog.h"
#include "content/menu/ShopRowHighlight.h"
#include "content/menu/ShopShortfall.h"
#include "content/menu/ShopStand.h"
#include "content/ui/Theme.h"
#include "menu/MM_Animation.h"
#include "menu/MM_manager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"

namespace velkrin::content {

namespace {
// These fills and the accent colour tell the three bars of a stat apart. The legend of the upgrade
// dialog names them in words (bright, gold, grey), so a new colour here needs a new legend there.
constexpr Color kUpgradedBar{0.55f, 0.55f, 0.5f, 0.55f};
constexpr Color kNextBar{0.95f, 0.78f, 0.3f, 0.8f};
// Used both as the fill of a list button and as the normal colour given to ShopRowHighlight; the
// two have to agree, or a row would change shade once its highlight is taken away.
constexpr Color kEntry{0.1f, 0.12f, 0.1f, 0.92f};
constexpr Color kEntryOnShow{0.24f, 0.29f, 0.18f, 0.96f};  // the row of the gun on show
// Fully opaque, unlike the rows, so the shop behind a dialog does not show through it.
constexpr Color kDialog{0.11f, 0.13f, 0.11f, 1};
// Positions inside the columns are worked out from this width. The second tab, 150 wide, starts at
// 310 - 150 = 160, which leaves a gap of 10 after the first.
constexpr float kColumn = 310;  // width of the list and of the stats column

// Chooses by kind first. A kind outside the four named ones falls through to the last line, where
// only the name "M4" gets the assault icon and the rest share the rifle icon, so a new kind still
// gets a picture.
const char* iconOf(const GunSpec& gun) {
    if (gun.kind == "sniper") return "gun_sniper";
    if (gun.kind == "pistol") return "gun_pistol";
    if (gun.kind == "smg") return "gun_smg";
    if (gun.kind == "shotgun") return "gun_shotgun";
    return gun.name == "M4" ? "gun_assault" : "gun_rifle";
}
const char* currencyIcon(bool cash) {
    return cash ? "cash" : "medal";
}
TextStyle label(float size, const Color& color = theme::kText,
                HorizontalAlign align = HorizontalAlign::Left, bool bold = false) {
    return TextStyle::of(size, color, align, bold);
}

/// A stat bar the player reads, not drags: no handle, its fill in `color`, its track
/// `track` (clear when it lies over another bar).
ui::Slider* statBar(MenuBuild& b, const std::string& name, Object* parent, const Place& place,
                    const Color& color, const Color& track) {
    // Runs from 0 to 100 and starts at 0; the real figures arrive later through the `OBWeapon`
    // fields that the callers fill with these bars.
    ui::Slider* bar = b.ui.slider(name, parent, place, 0, 100, 0);
    bar->interactable = false;
    // The paths name children made by the slider builder. Their results are used directly, so a
    // child renamed there has to be renamed here too.
    bar->object().find("Handle Slide Area")->setActive(false);
    bar->object().find("Fill Area/Fill")->getComponent<ui::Image>()->color = color;
    bar->object().find("Background")->getComponent<ui::Image>()->color = track;
    return bar;
}

/// A row of the stat bars: its name and up to three bars laid over each other (fully
/// upgraded, after the next upgrade, now), the widest behind.
struct StatRow {
    // `next` stays null for a row built without the next-upgrade bar, as in the gun column; only
    // the upgrade dialog asks for it.
    ui::Slider *now, *next, *full;
};
StatRow statRow(MenuBuild& b, Object* parent, const std::string& name, float y, float width,
                bool withNext) {
    Object* row = b.ui.node(name, parent, Place::at({0, 0}, {0, y}, {width, 52}));
    b.ui.text("Label", row, Place::at({0, 0}, {0, 0}, {width, 22}), name,
              label(20, theme::kTextDim));
    // All the bars share this one rectangle and are created from back to front. Only the rear one
    // has a visible track; a filled track on an upper bar would hide those below. With now at 40,
    // next at 50 and full at 80, the accent covers 0 to 40, gold shows from 40 to 50 and grey from
    // 50 to 80.
    Place bar = Place::at({0, 0}, {0, 22}, {width, 30});
    StatRow r{};
    r.full = statBar(b, "Upgraded", row, bar, kUpgradedBar, ui::palette::kPanelRaised);
    if (withNext) r.next = statBar(b, "Next", row, bar, kNextBar, Color::clear());
    r.now = statBar(b, "Now", row, bar, theme::kAccent, Color::clear());
    return r;
}

/// A wide action button whose caption sits on the left, leaving its right end to a price.
/// Below the caption, "Short" says how much the player is missing for it (hidden); the shop's
/// shortfall watch dims the button and fills it in.
ui::Button* actionButton(MenuBuild& b, const std::string& name, Object* parent, float y,
                         const std::string& caption, std::function<void()> onClick,
                         const Color& color, ShopShortfall& shortfall,
                         std::function<MM_manager::ShopCost()> cost) {
    ui::Button* button = menuButton(b, name, parent, Place::at({0, 0}, {0, y}, {kColumn, 72}),
                                    caption, std::move(onClick), color);
    // The caption keeps 22 free on the left and 150 on the right for the price. In a 310-wide
    // button that leaves 310 - 22 - 150 = 138, the same width the "Short" line gets from `kColumn
    // - 172`.
    Object* text = button->object().find("Text");
    ui::UiBuilder::rectOf(*text).stretch(22, 8, 150, 8);
    auto* captionText = text->getComponent<ui::Text>();
    captionText->horizontalAlign = HorizontalAlign::Left;
    ui::Text* shortBy =
        b.ui.text("Short", &button->object(), Place::at({0, 1}, {22, -8}, {kColumn - 172, 26}), "",
                  label(20, theme::kText, HorizontalAlign::Left, true));
    shortBy->object().setActive(false);
    // Registers the button with the watch together with its normal colour and a cost function. A
    // function is kept instead of a figure because the cost depends on the gun or item chosen long
    // after the button is built.
    shortfall.watches.push_back({button, captionText, shortBy, color, std::move(cost)});
    return button;
}

/// A price: the currency icon and the figure, "Text".
ui::Text* price(MenuBuild& b, Object* parent, const Place& place, bool cash) {
    Object* pill = b.ui.node("price", parent, place);
    // The icon is a square as high as the pill, and the figure takes what is left after a gap of
    // 6. A pill of 120 by 34 gives a 34-wide icon and a figure that starts at 40, is 80 wide and
    // has a font size of about 27.
    float h = place.size.y;
    // On a button the price takes the caption's colour, which reads on its fill.
    auto* fill = parent->getComponent<ui::Button>() ? parent->getComponent<ui::Image>() : nullptr;
    // Worked out once, from the parent's fill at build time; a parent without a button gets the
    // plain text colour.
    Color ink = fill ? ui::UiBuilder::captionColourFor(fill->color) : theme::kText;
    b.ui.image(cash ? "CDoller" : "CMedal", pill, Place::at({0, 0.5f}, {0, 0}, {h, h}), ink,
               currencyIcon(cash));
    return b.ui.text("Text", pill, Place::at({0, 0.5f}, {h + 6, 0}, {place.size.x - h - 6, h}),
                     "0", label(h * 0.8f, ink, HorizontalAlign::Left, true));
}

/// A dialog of the shop: a dark shade named `name` over the menu with its box, "Panel".
Object* dialog(MenuBuild& b, Object* parent, const std::string& name, Vec2 size,
               Object*& panel) {
    // The box is a child of the shade, so switching the shade on or off shows or hides the whole
    // dialog. Callers therefore get two objects: the shade as the return value, to keep in
    // `OBWeapon`, and the box through `panel`, to fill with content.
    Object* shade = &b.ui.image(name, parent, Place::fill(-24), theme::kShade)->object();
    b.ui.animate(shade, ui::PanelMotion::Fade, ui::PanelMotion::Fade, 0.2f);
    panel = &b.ui.panel("Panel", shade, Place::centre(size), kDialog)->object();
    b.ui.animate(panel, ui::PanelMotion::Pop, ui::PanelMotion::Pop, 0.25f);
    // Hidden until something activates it; nothing in the build opens a dialog.
    shade->setActive(false);
    return shade;
}
/// The yes and no buttons along a dialog's bottom; no closes it.
void answers(MenuBuild& b, Object* panel, Object* shade, const std::string& yesName,
             const std::string& yes, std::function<void()> onYes) {
    // YES runs `onYes` and nothing else, so hiding the shade afterwards is up to what that handler
    // calls. The centres are 220 apart and the buttons 200 wide, which leaves 20 between them.
    menuButton(b, yesName, panel, Place::at({0.5f, 1}, {-110, -24}, {200, 64}), yes,
               std::move(onYes), theme::kGood);
    menuButton(
        b, "No", panel, Place::at({0.5f, 1}, {110, -24}, {200, 64}), "NO",
        [shade] { shade->setActive(false); }, theme::kButton);
}

/// The not-enough-money dialog: one variant for each currency or item short, with a video
/// offer when videos can play and a word on how to earn more when not.
void buildShortOfMoney(MenuBuild& b, Object* panel) {
    MM_manager::Weapon& shop = b.manager.OBWeapon;
    Object* box = nullptr;
    Object* shade = dialog(b, panel, "LOfMondy", {620, 340}, box);
    shop.LOfMondy = shade;
    struct Short {
        const char* name;
        const char* title;
        const char* earn;
    };
    const Short variants[] = {
        {"Cash", "NOT ENOUGH CASH", "Finish missions and quests for more cash."},
        {"Medal", "NOT ENOUGH MEDALS", "Quests and the daily reward pay out medals."},
        {"Grenade", "NOT ENOUGH CASH FOR A GRENADE", "Finish missions for more cash."},
        {"Armor", "NOT ENOUGH CASH FOR ARMOR", "Finish missions for more cash."},
    };
    MM_manager& manager = b.manager;
    // Makes eight nodes in the one box, two for each shortage: the plain name for when videos can
    // play, and the name with "_withoutnet" for when they cannot. The names are the only handle on
    // a variant, as no pointer to one is stored.
    for (const Short& v : variants) {
        for (bool online : {true, false}) {
            std::string name = std::string(v.name) + (online ? "" : "_withoutnet");
            Object* variant = b.ui.node(name, box, Place::fill());
            b.ui.text("Title", variant, Place::at({0.5f, 0}, {0, 26}, {580, 44}), v.title,
                      label(30, theme::kAccent, HorizontalAlign::Center, true));
            b.ui.text("Text", variant, Place::at({0.5f, 0}, {0, 96}, {560, 80}),
                      online ? "Watch a short video for a free reward?" : v.earn,
                      label(24, theme::kText, HorizontalAlign::Center));
            if (online)
                menuButton(
                    b, "WatchVideo", variant, Place::at({0.5f, 1}, {-110, -24}, {200, 64}),
                    "WATCH", [&manager] { manager.ShopVideoOffer(); }, theme::kGood);
            // OK moves to the right by 110 when WATCH stands beside it, and is centred when it is
            // the only button.
            menuButton(
                b, "Ok", variant, Place::at({0.5f, 1}, {online ? 110.0f : 0.0f, -24}, {200, 64}),
                "OK", [shade] { shade->setActive(false); }, theme::kButton);
            // Every variant fills the same box, so all start hidden and one has to be switched on
            // along with the shade; two at once would print over each other.
            variant->setActive(false);
        }
    }
}

/// The buy confirmation: the question (named for the gun by the buy button) and the video
/// offer, "ADS" with its "icon".
Object* buildBuyConfirmation(MenuBuild& b, Object* panel) {
    // Capturing this local reference by reference binds the handlers to the manager object itself,
    // not to the local name, so they stay valid after the function returns for as long as the
    // manager lives.
    MM_manager& manager = b.manager;
    Object* box = nullptr;
    Object* shade = dialog(b, panel, "SWantoBuyGun", {620, 360}, box);
    manager.OBWeapon.SWantoBuyGun = shade;
    b.ui.text("Title", box, Place::at({0.5f, 0}, {0, 26}, {580, 44}), "BUY THIS GUN?",
              label(30, theme::kAccent, HorizontalAlign::Center, true));
    // Left empty here. The Buy button in the gun column finds this text by its name and writes the
    // gun and price into it at each click, which is why the box is returned.
    b.ui.text("Question", box, Place::at({0.5f, 0}, {0, 80}, {560, 40}), "",
              label(26, theme::kText, HorizontalAlign::Center));
    ui::Button* offer = menuButton(
        b, "ADS", box, Place::at({0.5f, 0}, {0, 150}, {420, 64}), "WATCH A VIDEO: FREE GIFT",
        [&manager] { manager.ShopVideoOffer(); }, theme::kPanelLight);
    offer->object().find("Text")->getComponent<ui::Text>()->fontSize = 22;
    b.ui.image("icon", &offer->object(), Place::at({0, 0.5f}, {14, 0}, {40, 40}), theme::kText,
               "star");
    // Makes room for the icon, which starts at 14 and is 40 wide: it ends at 54 and the caption
    // begins at 60.
    ui::UiBuilder::rectOf(*offer->object().find("Text")).stretch(60, 0, 12, 0);
    answers(b, box, shade, "YesBuyGun", "BUY", [&manager] { manager.YesBuyGun(); });
    return box;
}

/// The gun upgrade confirmation: each stat now, after this upgrade and fully upgraded, and
/// the price ("Cost", filled by the upgrade button).
Object* buildUpgradeConfirmation(MenuBuild& b, Object* panel) {
    MM_manager& manager = b.manager;
    MM_manager::Weapon& shop = manager.OBWeapon;
    Object* box = nullptr;
    Object* shade = dialog(b, panel, "SWantoUpgradeGun", {620, 460}, box);
    shop.SWantoUpgradeGun = shade;
    b.ui.text("Title", box, Place::at({0.5f, 0}, {0, 22}, {580, 44}), "UPGRADE THIS GUN?",
              label(30, theme::kAccent, HorizontalAlign::Center, true));
    Object* bars = b.ui.node("Bars", box, Place::at({0.5f, 0}, {0, 80}, {520, 200}));
    // Rows are 52 high and 64 apart, so the third ends at 128 + 52 = 180, inside the 200 set aside
    // above the legend.
    StatRow range = statRow(b, bars, "RANGE", 0, 520, true);
    StatRow damage = statRow(b, bars, "DAMAGE", 64, 520, true);
    StatRow accuracy = statRow(b, bars, "ACCURACY", 128, 520, true);
    // Here "Plus" in a field name goes with the bar after the next upgrade and "Upg" with the
    // fully upgraded one. Mixing them up would put the wrong length behind the colours in the
    // legend.
    shop.slBRange = range.now;
    shop.slBPlusRange = range.next;
    shop.slBUpgRange = range.full;
    shop.slBDamage = damage.now;
    shop.slBPlusDamage = damage.next;
    shop.slBUpgDamage = damage.full;
    shop.slBAccuracy = accuracy.now;
    shop.slBPlusAccuracy = accuracy.next;
    shop.slBUpgAccuracy = accuracy.full;
    b.ui.text("Legend", box, Place::at({0.5f, 0}, {0, 280}, {560, 26}),
              "Bright: now    Gold: next    Grey: full",
              label(20, theme::kTextDim, HorizontalAlign::Center));
    b.ui.text("Cost", box, Place::at({0.5f, 0}, {0, 312}, {560, 30}), "",
              label(24, theme::kText, HorizontalAlign::Center, true));
    // Passes the same argument, 1, as the Upgrade button in the gun column gives to WeaponUpgrade.
    answers(b, box, shade, "YesUpgrade", "UPGRADE", [&manager] { manager.YesUpdrage(1); });
    return box;
}

/// The item upgrade confirmation, with its video offer online ("ADS") and offline.
void buildItemUpgradeConfirmation(MenuBuild& b, Object* panel) {
    MM_manager& manager = b.manager;
    Object* box = nullptr;
    Object* shade = dialog(b, panel, "SWantoUpgradeItem", {620, 360}, box);
    manager.OBWeapon.SWantoUpgradeItem = shade;
    b.ui.text("Title", box, Place::at({0.5f, 0}, {0, 26}, {580, 44}), "UPGRADE THIS ITEM?",
              label(30, theme::kAccent, HorizontalAlign::Center, true));
    b.ui.text("Text", box, Place::at({0.5f, 0}, {0, 80}, {560, 40}),
              "Each level makes it last longer or hit harder.",
              label(22, theme::kText, HorizontalAlign::Center));
    menuButton(
        b, "ADS", box, Place::at({0.5f, 0}, {0, 150}, {420, 64}), "WATCH A VIDEO: FREE GIFT",
        [&manager] { manager.ShopVideoOffer(); }, theme::kPanelLight)
        ->object()
        .find("Text")
        ->getComponent<ui::Text>()
        ->fontSize = 22;
    // Takes exactly the slot of the "ADS" button, so the two are alternatives and not meant to be
    // read together.
    b.ui.text("ADS_withoutnet", box, Place::at({0.5f, 0}, {0, 150}, {420, 64}),
              "No video right now", label(22, theme::kTextDim, HorizontalAlign::Center));
    answers(b, box, shade, "YesUpgradeItem", "UPGRADE",
            [&manager] { manager.YesUpgradeItem(); });
}

/// The item purchase confirmation; the variant shown names the item.
void buildItemPurchaseConfirmation(MenuBuild& b, Object* panel) {
    MM_manager& manager = b.manager;
    const ShopPrices& prices = gunCatalog().prices;
    Object* box = nullptr;
    Object* shade = dialog(b, panel, "SWantoBuyOtherItem", {620, 320}, box);
    manager.OBWeapon.SWantoBuyOtherItem = shade;
    b.ui.text("Title", box, Place::at({0.5f, 0}, {0, 26}, {580, 44}), "BUY?",
              label(30, theme::kAccent, HorizontalAlign::Center, true));
    struct Item {
        const char* name;
        std::string question;
    };
    // The figures are put into the questions once, at build time, from the catalogue; a later
    // change of price would not reach these texts.
    const Item items[] = {
        {"Grenade", "One grenade for " + std::to_string(prices.grenadePrice) + " cash"},
        {"Armor", "One armor kit for " + std::to_string(prices.armorPrice) + " cash"},
    };
    for (const Item& item : items)
        for (bool online : {true, false}) {
            // Both variants of an item have the same wording and place. They differ only in name,
            // following the "_withoutnet" pattern of the not-enough-money dialog, and all of them
            // start hidden.
            auto* text = b.ui.text(std::string(item.name) + (online ? "" : "_withoutnet"), box,
                                   Place::at({0.5f, 0}, {0, 96}, {560, 60}), item.question,
                                   label(26, theme::kText, HorizontalAlign::Center));
            text->object().setActive(false);
        }
    answers(b, box, shade, "YesBuyItem", "BUY", [&manager] { manager.YesBuyOtherItem(); });
}

/// One entry of the gun list: the gun's icon and name, its lock and price while not owned,
/// and the primary and secondary badges.
Object* gunEntry(MenuBuild& b, Object* list, int n, float y) {
    // `n` is the gun's number in the shop order of the catalogue. The same number goes to
    // SelectGun and is the index of the gun's figures in `OBWeapon`, so rows must be created in
    // that order.
    const GunSpec& gun = gunCatalog().shopGun(n);
    MM_manager& manager = b.manager;
    ui::Button* entry = menuButton(
        b, "Gun" + std::to_string(n), list, Place::at({0, 0}, {0, y}, {kColumn, 60}), "",
        [&manager, n] { manager.SelectGun(n); }, kEntry);
    Object* o = &entry->object();
    b.ui.image("Icon", o, Place::at({0, 0.5f}, {8, 0}, {80, 36}), theme::kText, iconOf(gun))
        ->raycastTarget = false;
    b.ui.text("Name", o, Place::at({0, 0}, {98, 6}, {110, 28}), gun.name,
              label(22, theme::kText, HorizontalAlign::Left, true));
    auto badge = [&](const char* name, const char* caption, float x, const Color& color) {
        Object* p = &b.ui.panel(name, o, Place::at({0, 1}, {x, -2}, {130, 24}), color)->object();
        b.ui.text("Text", p, Place::fill(), caption,
                  label(20, ui::UiBuilder::captionColourFor(color), HorizontalAlign::Center,
                        true));
        p->setActive(false);
    };
    // Both badges use the same slot under the name, so a row has room for one of them at a time.
    badge("primary", "PRIMARY", 98, theme::kAccent);
    badge("secondary", "SECONDARY", 98, ui::palette::kOlive);
    // The currency icon is fixed here for good, since each gun is sold in one currency. The figure
    // starts as "0" and has to be filled in later.
    price(b, o, Place::at({1, 0.5f}, {-8, 0}, {96, 26}), gun.shop->IsBuyedByDoller);
    b.ui.text("level", o, Place::at({1, 0.5f}, {-12, 0}, {70, 26}), "",
              label(20, theme::kTextDim, HorizontalAlign::Right, true));
    // Centred over the gun's icon: the lock spans 30 to 64 and the icon 8 to 88.
    Object* lock = &b.ui.image("lock", o, Place::at({0, 0.5f}, {30, 0}, {34, 34}),
                               theme::kText, "lock")
                        ->object();
    // Lets clicks on the lock pass to the entry button, so a gun not yet owned can still be
    // selected.
    lock->getComponent<ui::Image>()->raycastTarget = false;
    return o;
}

/// Opens an other item's view, with its price on the buy button.
void openItem(MM_manager& manager, ui::Text* cost, const std::string& type) {
    const ShopPrices& prices = gunCatalog().prices;
    // Only "grenade" is compared; any other type gets the armor price. The text is set here
    // because the buy button is shared by the items and would otherwise keep the price of the one
    // shown before.
    cost->text = std::to_string(type == "grenade" ? prices.grenadePrice : prices.armorPrice);
    manager.openOtherItem(type);
}

/// The two tabs over the list, each with the mark of the tab in use.
void buildTabs(MenuBuild& b, Object* column, Object* gunList, Object* itemList,
               Object* itemActions, ui::Text* cost) {
    MM_manager& manager = b.manager;
    auto tab = [&](const char* name, const char* caption, float x, std::function<void()> open) {
        ui::Button* button = menuButton(b, name, column, Place::at({0, 0}, {x, 0}, {150, 48}),
                                        caption, std::move(open), theme::kPanelLight);
        Object* mark =
            &b.ui.image("Selected", &button->object(), Place::at({0.5f, 1}, {0, 0}, {150, 5}),
                        theme::kAccent)
                 ->object();
        // Returns the mark, not the button, so `BtnGuns` and `BtnOtherItem` hold the accent strips
        // under the tabs.
        return mark;
    };
    // Captures the three objects by value because the copies stored in the handlers outlive this
    // call. It only switches what is visible and is shared by the GUNS tab and the main menu's
    // Shop button. That button is looked up during the build, so the main menu has to exist by
    // then; otherwise the hook is skipped.
    auto showGuns = [gunList, itemList, itemActions] {
        gunList->setActive(true);
        itemList->setActive(false);
        itemActions->setActive(false);
    };
    manager.OBWeapon.BtnGuns = tab("GunsTab", "GUNS", 0, [&manager, showGuns] {
        showGuns();
        manager.BWeapon();
        // Selects the current gun again, so that its view replaces the item that was on show.
        manager.SelectGun(MM_manager::Gun_Num);
    });
    // The shop always opens on its guns.
    if (Object* open = b.canvas->find("MainMenu/Buttons/Shop"))
        open->getComponent<ui::Button>()->onClick.push_back(showGuns);
    // Mirrors `showGuns` and then opens the grenade, so this tab starts on the same item each
    // time, whichever was viewed last.
    manager.OBWeapon.BtnOtherItem =
        tab("ItemsTab", "ITEMS", kColumn - 150, [&manager, gunList, itemList, itemActions, cost] {
            gunList->setActive(false);
            itemList->setActive(true);
            itemActions->setActive(true);
            openItem(manager, cost, "grenade");
        });
}

/// The other items' list: grenade and armor.
void buildItemList(MenuBuild& b, Object* itemList, ui::Text* cost) {
    MM_manager& manager = b.manager;
    struct Item {
        const char* name;
        const char* caption;
        const char* type;
    };
    const Item items[] = {{"Grenade", "GRENADE", "grenade"}, {"Armor", "ARMOR", "armor"}};
    for (size_t i = 0; i < std::size(items); ++i) {
        // Copied out of the local array so the handler keeps the pointer itself. It points to a
        // string literal, which lives for the whole program, while `items` is gone once the build
        // ends.
        const char* type = items[i].type;
        menuButton(
            b, items[i].name, itemList, Place::at({0, 0}, {0, float(i) * 68}, {kColumn, 60}),
            items[i].caption, [&manager, cost, type] { openItem(manager, cost, type); }, kEntry,
            items[i].type);
    }
}

/// The level indicators 0-4: four pips, as many lit as the level.
void buildLevels(MenuBuild& b, Object* parent) {
    // Level 0 reads "NOT OWNED" with four dim pips. At level 2 the pips at 130 and 164 are lit and
    // those at 198 and 232 stay dim.
    for (int level = 0; level <= 4; ++level) {
        Object* indicator = b.ui.node("Level" + std::to_string(level), parent, Place::fill());
        b.ui.text("Text", indicator, Place::at({0, 0.5f}, {-30, 0}, {150, 30}),
                  level == 0 ? "NOT OWNED" : "LEVEL " + std::to_string(level),
                  label(20, theme::kText, HorizontalAlign::Left, true));
        for (int pip = 0; pip < 4; ++pip)
            b.ui.image("Pip", indicator, Place::at({0, 0.5f}, {130 + float(pip) * 34, 0}, {26, 14}),
                       pip < level ? theme::kAccent : ui::palette::kPanelRaised, "rounded_small");
        indicator->setActive(false);
        // Appended in rising order, so the index in `CUpdrage` equals the level as long as the
        // list was empty before.
        b.manager.OBWeapon.CUpdrage.push_back(indicator);
    }
}

/// The column right of the gun: the stat bars, buy and upgrade, primary and secondary.
void buildGunColumn(MenuBuild& b, Object* content, Object* buyDialog, Object* upgradeDialog,
                    ShopShortfall& shortfall) {
    MM_manager& manager = b.manager;
    MM_manager::Weapon& shop = manager.OBWeapon;
    Object* column =
        b.ui.node("Stats", content, Place::at({1, 0}, {0, 0}, {kColumn, 560}));
    Object* sliders = b.ui.node("CSliders", column, Place::at({0, 0}, {0, 0}, {kColumn, 330}));
    shop.CSliders = sliders;
    // No next-upgrade bar here: that comparison belongs to the upgrade dialog, so only `now` and
    // `full` are stored.
    StatRow range = statRow(b, sliders, "RANGE", 0, kColumn, false);
    StatRow damage = statRow(b, sliders, "DAMAGE", 62, kColumn, false);
    StatRow accuracy = statRow(b, sliders, "ACCURACY", 124, kColumn, false);
    shop.slRange = range.now;
    shop.slUpgRange = range.full;
    shop.slDamage = damage.now;
    shop.slUpgDamage = damage.full;
    shop.slAccuracy = accuracy.now;
    shop.slUpgAccuracy = accuracy.full;
    b.ui.text("Legend", sliders, Place::at({0, 0}, {0, 184}, {kColumn, 24}),
              "Bright now, grey at full", label(20, theme::kTextDim));

    // Looked up once and kept by the handler, which is why the buy dialog has to be built before
    // this column.
    ui::Text* question = buyDialog->find("Question")->getComponent<ui::Text>();
    ui::Button* buy = actionButton(
        b, "Buy", sliders, 226, "BUY",
        [&manager, question] {
            // Read at click time, so the question follows the gun selected then. The number
            // indexes the parallel lists filled in buildShopPanel: a gun "M4" priced 900 in medals
            // gives "M4 for 900 medals". The text is written before Buy_Gun is called, so it is
            // ready if that call brings up the dialog.
            int g = MM_manager::Gun_Num;
            const auto& w = manager.OBWeapon;
            question->text = w.GunName[g] + " for " + std::to_string(w.GunPrice[g]) +
                             (w.IsBuyedByDoller[g] ? " cash" : " medals");
            manager.Buy_Gun();
        },
        theme::kGood, shortfall, [&manager] { return manager.gunPurchaseCost(); });
    shop.Buy = &buy->object();
    // Built by hand instead of with `price`, which fixes one currency. This button serves every
    // gun, so both icons lie on the same spot and the one that matches the gun's currency has to
    // be chosen when a gun is shown.
    Object* cost = b.ui.node("Cost", &buy->object(), Place::at({1, 0.5f}, {-12, 0}, {130, 36}));
    Color ink = ui::UiBuilder::captionColourFor(theme::kGood);
    shop.CDoller = &b.ui.image("CDoller", cost, Place::at({0, 0.5f}, {0, 0}, {34, 34}), ink,
                               "cash")
                        ->object();
    shop.CMedal = &b.ui.image("CMedal", cost, Place::at({0, 0.5f}, {0, 0}, {34, 34}), ink,
                              "medal")
                       ->object();
    shop.txtCDollerBuy = b.ui.text("Text", cost, Place::at({0, 0.5f}, {40, 0}, {90, 36}), "0",
                                   label(28, ink, HorizontalAlign::Left, true));

    // Stands in the same place as Buy, at 226, so the two are alternatives; both objects are kept
    // in `OBWeapon` so that either can be switched.
    ui::Button* upgrade = actionButton(
        b, "Upgrade", sliders, 226, "UPGRADE",
        [&manager, cost = upgradeDialog->find("Cost")->getComponent<ui::Text>()] {
            // The dialog's cost line is copied from the price on the button after WeaponUpgrade
            // has run, so it shows whatever that text holds by then. The price text is created
            // further down, which works because the handler reads the field only when clicked.
            manager.WeaponUpgrade(1);
            cost->text = "Costs " + manager.OBWeapon.CTxtupgradePrice->text + " cash";
        },
        theme::kAccent, shortfall, [&manager] { return manager.gunUpgradeCost(); });
    shop.upgrade = &upgrade->object();
    shop.CTxtupgradePrice =
        price(b, &upgrade->object(), Place::at({1, 0.5f}, {-12, 0}, {120, 34}), true);

    // Returns the button's image because choosing a gun's role is shown by swapping sprites: the
    // `Select_Pr_Sec` and `UnSelect_Pr_Sec` sprites set below are the two looks.
    auto choose = [&](const char* name, const char* caption, float x, std::function<void()> f) {
        ui::Button* button = menuButton(b, name, column, Place::at({0, 0}, {x, 330}, {150, 60}),
                                        caption, std::move(f), theme::kButton);
        // Sliced drawing keeps the corners of those sprites in shape when they are stretched to
        // 150 by 60.
        button->object().getComponent<ui::Image>()->type = ui::ImageType::Sliced;
        button->object().find("Text")->getComponent<ui::Text>()->fontSize = 21;
        return button->object().getComponent<ui::Image>();
    };
    shop.primary = choose("Primary", "PRIMARY", 0, [&manager] { manager.Primary(); });
    shop.secondary =
        choose("Secondary", "SECONDARY", kColumn - 150, [&manager] { manager.Secondary(); });
    shop.Select_Pr_Sec = b.ui.sprite("rounded");
    shop.UnSelect_Pr_Sec = b.ui.sprite("frame");
}

/// The other items' view: what the item does, how many are held, buy one and upgrade.
/// Returns the buy button's price, which follows the item on show.
ui::Text* buildItemViews(MenuBuild& b, Object* showroom, Object* itemActions,
                         ShopShortfall& shortfall) {
    MM_manager& manager = b.manager;
    MM_manager::Weapon& shop = manager.OBWeapon;
    struct View {
        const char* name;
        const char* icon;
        const char* text;
        // A reference to the manager's own field, so the assignment in the loop stores the view
        // straight into `OBWeapon`.
        Ref<Object>& field;
    };
    View views[] = {
        {"CGarnade", "grenade", "Clears a crowd in one throw. Each level adds 10% to its blast.", shop.CGarnade},
        {"CArmor", "armor", "Shields you for 5 seconds per level.", shop.CArmor},
    };
    for (View& v : views) {
        Object* view = b.ui.node(v.name, showroom, Place::fill());
        b.ui.image("Icon", view, Place::centre({200, 200}, {0, -10}), theme::kText, v.icon);
        b.ui.text("Text", view, Place::at({0.5f, 1}, {0, -70}, {460, 60}), v.text,
                  label(22, theme::kText, HorizontalAlign::Center).outlined());
        view->setActive(false);
        v.field = view;
    }
    b.ui.text("Note", itemActions, Place::at({0, 0}, {0, 0}, {kColumn, 200}),
              "Buy them one at a time for cash and take them into every mission. Upgrades "
              "are paid in medals and last for good.",
              label(20, theme::kTextDim));
    ui::Button* buy = actionButton(
        b, "BuyItem", itemActions, 226, "BUY ONE",
        [&manager] { manager.Buy_OtherItem(); }, theme::kGood, shortfall,
        [&manager] { return manager.itemPurchaseCost(); });
    // Always in cash, as items are bought with cash only. This text is handed back so that
    // openItem can rewrite it for each item.
    ui::Text* cost = price(b, &buy->object(), Place::at({1, 0.5f}, {-12, 0}, {110, 34}), true);
    ui::Button* upgrade = actionButton(
        b, "ItemUpgrade", itemActions, 310, "UPGRADE",
        [&manager] { manager.ItemUpgrade(); }, theme::kAccent, shortfall,
        [&manager] { return manager.itemUpgradeCost(); });
    shop.ItemUpgrade = &upgrade->object();
    Color ink = ui::UiBuilder::captionColourFor(theme::kAccent);
    b.ui.image("Medal", &upgrade->object(), Place::at({1, 0.5f}, {-76, 0}, {34, 34}), ink,
               "medal");
    // Here "price" is the text itself, while in `price` it is the node around a child named
    // "Text"; a lookup by name has to allow for the difference. It is 60 wide and ends 12 from the
    // right edge, so it begins 4 after the medal.
    b.ui.text("price", &upgrade->object(), Place::at({1, 0.5f}, {-12, 0}, {60, 34}), "0",
              label(27, ink, HorizontalAlign::Left, true));
    return cost;
}

/// The balances across the top: cash and medals, grenades and armor held.
void buildBalances(MenuBuild& b, Object* panel) {
    MM_manager::Weapon& shop = b.manager.OBWeapon;
    // Pairs each pill with the address of the manager's text field it fills. `icons` and the index
    // tests in the loop depend on this order, so a pill that is moved or added needs changes in
    // all three places.
    const std::pair<const char*, Ref<ui::Text>*> pills[] = {
        {"Grenades", &shop.TxtTotalGarnade},
        {"Armor", &shop.TxtTotalArmor},
        {"Cash", &shop.TxtTotalDaller},
        {"Medal", &shop.TxtTotalMedal},
    };
    const char* icons[] = {"grenade", "armor", "cash", "medal"};
    for (size_t i = 0; i < std::size(pills); ++i) {
        // Grenades and armor beside the back button, the money on the right.
        Place place = i < 2 ? Place::at({0, 0}, {190 + float(i) * 130, 18}, {120, 56})
                            : Place::at({1, 0}, {-24 - float(3 - i) * 186, 18}, {170, 56});
        Balance pill = buildBalance(b, panel, pills[i].first, place, icons[i]);
        *pills[i].second = pill.value;
        // The cash and medal icons are also given to the animation component, which needs these
        // two pills only.
        if (i == 2) b.animation.ShopCash = pill.icon;
        if (i == 3) b.animation.ShopMedal = pill.icon;
    }
}
}  // namespace

// Fills in the data first, then the widgets from back to front, and returns the panel. It appends
// to the lists in `OBWeapon`, so it expects them empty and is to be run once for each manager.
Object* buildShopPanel(MenuBuild& b) {
    Object* panel = buildPanelFrame(b, "Shop", "SHOP");
    // The centre is left open, so the stand behind the menu shows through; the title is
    // ringed to read on it.
    panel->getComponent<ui::Image>()->color = Color::clear();
    panel->find("Title")->getComponent<ui::Text>()->outline = true;
    // One watch serves the whole panel. Buy, Upgrade, BUY ONE and the item upgrade each add
    // themselves to it through actionButton.
    auto* shortfall = panel->addComponent<ShopShortfall>();
    MM_manager::Weapon& shop = b.manager.OBWeapon;
    const GunCatalog& catalog = gunCatalog();
    // These lists run in parallel: entry `n` of each belongs to shop gun `n`, so a new list must
    // be filled in this same loop. Each gun returned by `shopGun` needs its `shop` data, which is
    // read without a check.
    for (int n = 0; n < catalog.shopGunCount(); ++n) {
        const GunSpec& gun = catalog.shopGun(n);
        shop.GunName.push_back(gun.name);
        shop.GunPrice.push_back(gun.shop->price);
        shop.IsBuyedByDoller.push_back(gun.shop->IsBuyedByDoller);
        shop.range.push_back(gun.shop->range);
        shop.damage.push_back(gun.shop->damage);
        shop.accuracy.push_back(gun.shop->accuracy);
        shop.upgRange.push_back(gun.shop->upgRange);
        shop.upgDamage.push_back(gun.shop->upgDamage);
        shop.upgAccuracy.push_back(gun.shop->upgAccuracy);
    }
    shop.upgradePrice = catalog.prices.upgradePrice;
    shop.OtherItemPrice = catalog.prices.itemUpgradePrice;
    shop.grenadePrice = catalog.prices.grenadePrice;
    shop.ArmorPrice = catalog.prices.armorPrice;
    // A dialog's video offer pays in the currency the player was short of.
    b.manager.showShopVideo = [&manager = b.manager, cash = watchVideoFor(*b.canvas, "Cash"),
                               medal = watchVideoFor(*b.canvas, "Medal")] {
        (manager.shopVideoReward == "Medal" ? medal : cash)();
    };

    buildBalances(b, panel);
    Object* content = contentOf(panel);
    // The backings go in before the columns so that they lie behind them. Each is 24 larger than
    // its 310 by 560 column and shifted by 12, which gives an even margin of 12 on all sides.
    b.ui.panel("ListBack", content, Place::at({0, 0}, {-12, -12}, {kColumn + 24, 584}),
               {0.05f, 0.06f, 0.05f, 0.9f});
    b.ui.panel("StatsBack", content, Place::at({1, 0}, {12, -12}, {kColumn + 24, 584}),
               {0.05f, 0.06f, 0.05f, 0.9f});

    Object* showroom =
        b.ui.node("Showroom", content, Place::at({0.5f, 0}, {0, 0}, {520, 560}));
    shop.TxtGunName = b.ui.text("GunName", showroom, Place::at({0.5f, 0}, {0, 0}, {500, 56}), "",
                                label(44, theme::kText, HorizontalAlign::Center, true));
    Object* level = b.ui.node("Level", showroom, Place::at({0.5f, 1}, {40, -10}, {280, 32}));
    buildLevels(b, level);
    addStandTurner(b.ui, showroom, Place::at({0.5f, 0}, {0, 70}, {520, 400}));
    shop.Gun = buildShopStand(b.ui.engine(), *panel);

    Object* column = b.ui.node("List", content, Place::at({0, 0}, {0, 0}, {kColumn, 560}));
    Object* gunList = b.ui.node("Guns", column, Place::at({0, 0}, {0, 60}, {kColumn, 500}));
    // Rows are 60 high and 66 apart, so gun 2 starts at 132. Seven rows end at 456, within the 500
    // of the list; an eighth would end at 522.
    for (int n = 0; n < catalog.shopGunCount(); ++n)
        shop.GunPanel.push_back(gunEntry(b, gunList, n, float(n) * 66));
    // Added after the loop because it is given the finished list of rows.
    auto* highlight = gunList->addComponent<ShopRowHighlight>();
    highlight->rows = shop.GunPanel;
    highlight->normal = kEntry;
    highlight->highlighted = kEntryOnShow;
    Object* itemActions =
        b.ui.node("ItemActions", content, Place::at({1, 0}, {0, 0}, {kColumn, 560}));
    // Has to come before the item list and the tabs, since both keep this price text in their
    // handlers. The actions share the right-hand place with the gun column and start hidden, as
    // the shop begins on its guns.
    ui::Text* cost = buildItemViews(b, showroom, itemActions, *shortfall);
    itemActions->setActive(false);
    Object* itemList = b.ui.node("Items", column, Place::at({0, 0}, {0, 60}, {kColumn, 500}));
    buildItemList(b, itemList, cost);
    itemList->setActive(false);
    buildTabs(b, column, gunList, itemList, itemActions, cost);

    // The dialogs are children of the panel and are created after its content, so they cover it
    // when shown. These two also come before the gun column, whose buttons write into their
    // "Question" and "Cost" texts.
    Object* buyDialog = buildBuyConfirmation(b, panel);
    Object* upgradeDialog = buildUpgradeConfirmation(b, panel);
    buildGunColumn(b, content, buyDialog, upgradeDialog, *shortfall);
    buildItemUpgradeConfirmation(b, panel);
    buildItemPurchaseConfirmation(b, panel);
    buildShortOfMoney(b, panel);
    return panel;
}

}  // namespace velkrin::content
