/*
 * Turns the weapon data file into a checked catalogue of guns and shop prices. Each weapon node is
 * read into a spec with its optional shop entry, then the whole list is checked for the order that
 * the index arithmetic elsewhere relies on, and the price tables are read last. A value that
 * breaks a rule is reported through the node it came from, so a catalogue is returned only when
 * the checks here have passed. The game's own copy is loaded on first use and shared from then on.
 */
#include "content/data/GunCatalog.h"

#include <set>

#include "platform/data/DataFile.h"

namespace velkrin::content {

namespace {

const std::set<std::string> kKinds = {"hands",  "pistol",  "smg",    "rifle",
                                      "sniper", "shotgun", "grenade"};
const std::set<std::string> kModes = {"auto", "semi", "burst"};

int readPrice(const DataNode& n) {
    // The range reaches below zero so that a negative price gets the clearer message of the next
    // check.
    int price = n.asInt(-1000000000, 1000000000);
    if (price < 0) n.fail("a price cannot be negative");
    return price;
}

std::vector<int> readPriceTable(const DataNode& n) {
    // The exact length lets a level from 0 to 4 index the table directly.
    if (n.size() != static_cast<size_t>(ShopPrices::kLevels))
        n.fail("expected a price for each level 0 to 4");
    std::vector<int> table;
    for (size_t i = 0; i < n.size(); ++i) table.push_back(readPrice(n[i]));
    return table;
}

ShopPrices readShopPrices(const DataNode& n) {
    ShopPrices p;
    p.upgradePrice = readPriceTable(n["upgradePrice"]);
    p.itemUpgradePrice = readPriceTable(n["itemUpgradePrice"]);
    p.grenadePrice = readPrice(n["grenadePrice"]);
    p.armorPrice = readPrice(n["armorPrice"]);
    return p;
}

ShopEntry readShop(const DataNode& n) {
    ShopEntry s;
    s.price = readPrice(n["price"]);
    std::string currency = n["currency"].asString();
    if (currency != "cash" && currency != "medal") n["currency"].fail("expected cash or medal");
    // Only two currencies get past the check above, so anything that is not cash here means
    // medals.
    s.IsBuyedByDoller = currency == "cash";
    s.ownedAtStart = n.get("owned", false);
    s.range = n["range"].asInt();
    s.damage = n["damage"].asInt();
    s.accuracy = n["accuracy"].asInt();
    s.upgRange = n["upgRange"].asInt();
    s.upgDamage = n["upgDamage"].asInt();
    s.upgAccuracy = n["upgAccuracy"].asInt();
    return s;
}

GunSpec readGun(const DataNode& n) {
    GunSpec g;
    g.name = n["name"].asString();
    g.kind = n["kind"].asString();
    if (!kKinds.count(g.kind)) n["kind"].fail("unknown weapon kind");
    // Empty hands need just a name and a kind. The other fields keep their defaults, and a "shop"
    // entry on them is not read.
    if (g.kind == "hands") return g;
    g.sound = n["sound"].asString();
    g.soundPitch = n.has("soundPitch") ? n["soundPitch"].asFloat(0.1f, 4) : 1.0f;
    g.fireRate = n["fireRate"].asFloat(0, 60);
    // The range above starts at 0, so zero itself has to be refused separately.
    if (g.fireRate <= 0) n["fireRate"].fail("must be above 0");
    g.damage = n["damage"].asInt(0, 1000000);
    g.force = n.get("force", 200);
    g.range = n["range"].asFloat(0, 10000);
    // A shot's pellets and a magazine's rounds are fired one by one, so they stay small.
    g.magazine = n["magazine"].asInt(1, 1000);
    g.reserve = n["reserve"].asInt(0, 100000);
    g.maxAmmo = n.has("maxAmmo") ? n["maxAmmo"].asInt(0, 100000) : 999;
    g.shellsPerReload = n.has("shellsPerReload") ? n["shellsPerReload"].asInt(0, 1000) : 0;
    g.pellets = n.has("pellets") ? n["pellets"].asInt(1, 64) : 1;
    g.spread = n.get("spread", 0.01f);
    // Without "kick" the spec keeps its default of 7 up, 2 side and 15 roll.
    if (n.has("kick")) {
        DataNode kick = n["kick"];
        if (kick.size() != 3) kick.fail("expected [up, side, roll]");
        g.kickUp = kick[0].asFloat();
        g.kickSide = kick[1].asFloat();
        g.kickRoll = kick[2].asFloat();
    }
    g.mode = n.get("mode", std::string("auto"));
    // A missing mode has already become "auto", which passes, so this fails only for a mode the
    // file spells out.
    if (!kModes.count(g.mode)) n["mode"].fail("expected auto, semi or burst");
    g.selectable = n.get("selectable", false);
    g.reloadTime = n.has("reloadTime") ? n["reloadTime"].asFloat(0, 60) : 1.75f;
    g.zoomFOV = n.has("zoomFOV") ? n["zoomFOV"].asFloat(1, 179) : 55.0f;
    g.viewClimb = n.get("viewClimb", false);
    g.recoilIncrease = n.get("recoilIncrease", false);
    if (n.has("tint")) {
        DataNode tint = n["tint"];
        if (tint.size() != 3) tint.fail("expected [r, g, b]");
        g.tint = {tint[0].asFloat(), tint[1].asFloat(), tint[2].asFloat()};
    }
    if (n.has("shop")) g.shop = readShop(n["shop"]);
    return g;
}

}  // namespace

// Counts the unbroken run of sold weapons from weapon 2. With hands, backup, three sold guns and
// an unsold grenade the result is 3. Adding 2 to the count, rather than taking 2 from the size,
// keeps the test right for lists shorter than two.
int GunCatalog::shopGunCount() const {
    int count = 0;
    while (static_cast<size_t>(count) + 2 < weapons.size() && weapons[count + 2].shop) ++count;
    return count;
}

// Gives the first weapon of kind "grenade", or -1 when there is none; a loaded catalogue has at
// least one.
int GunCatalog::grenadeWeapon() const {
    for (size_t i = 0; i < weapons.size(); ++i)
        if (weapons[i].kind == "grenade") return static_cast<int>(i);
    return -1;
}

GunCatalog loadGunCatalog(const std::filesystem::path& file) {
    return readGunCatalog(DataFile::load(file));
}

GunCatalog readGunCatalog(const DataFile& data) {
    DataNode list = data.root()["weapons"];
    GunCatalog catalog;
    for (size_t i = 0; i < list.size(); ++i) catalog.weapons.push_back(readGun(list[i]));
    // The size is tested first, so weapons 0, 1 and 2 can be indexed from here on.
    if (catalog.weapons.size() < 3 || catalog.weapons[0].kind != "hands")
        list.fail("weapon 0 must be the empty hands, followed by the backup weapon and the guns");
    if (catalog.weapons[1].shop) list[1].fail("the backup weapon is not sold");
    int guns = catalog.shopGunCount();
    if (guns == 0 || catalog.shopGun(0).name != "Sniper")
        list[2]["name"].fail("shop gun 0 must be the \"Sniper\"");
    // A sold gun after a gap would be missed by shopGunCount. With 3 shop guns the search starts
    // at weapon 5, and any shop entry from there on is an error.
    for (size_t i = static_cast<size_t>(guns) + 2; i < list.size(); ++i)
        if (catalog.weapons[i].shop) list[i].fail("shop guns must follow each other from weapon 2");
    if (catalog.grenadeWeapon() < 0) list.fail("needs a grenade");
    catalog.prices = readShopPrices(data.root()["shopPrices"]);
    return catalog;
}

std::filesystem::path gunCatalogFile() {
    return gameDataDir() / "guns.json";
}

const GunCatalog& gunCatalog() {
    // Built on the first call; if loading throws, the next call tries again.
    static const GunCatalog catalog = loadGunCatalog(gunCatalogFile());
    return catalog;
}

}  // namespace velkrin::content
