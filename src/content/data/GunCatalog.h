#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velkrin {
class DataFile;
}

namespace velkrin::content {

/// How a gun is sold in the shop and what its stat bars show (0..100).
struct ShopEntry {
    int price = 0;
    bool IsBuyedByDoller = true;  // cash; false: medals
    bool ownedAtStart = false;
    int range = 0, damage = 0, accuracy = 0;
    int upgRange = 0, upgDamage = 0, upgAccuracy = 0;
};

/// One weapon of the inventory as guns.json describes it.
struct GunSpec {
    std::string name;
    /// "hands", "pistol", "smg", "rifle", "sniper", "shotgun" or "grenade": the view model,
    /// animations and handling of its kind.
    std::string kind;
    std::string sound;  // a clip of the sound library
    float soundPitch = 1;
    float fireRate = 0.1f;
    int damage = 10;
    int force = 200;
    float range = 100;
    int magazine = 30;
    int reserve = 150;
    int maxAmmo = 999;
    int shellsPerReload = 0;  // 0: a whole magazine per reload
    int pellets = 1;
    float spread = 0.01f;
    float kickUp = 7, kickSide = 2, kickRoll = 15;
    std::string mode = "auto";  // "auto", "semi" or "burst"
    bool selectable = false;
    float reloadTime = 1.75f;
    float zoomFOV = 55;
    bool viewClimb = false;
    bool recoilIncrease = false;
    std::vector<float> tint{0.2f, 0.2f, 0.22f};  // receiver colour
    std::optional<ShopEntry> shop;

    bool pistolStyle() const { return kind == "pistol"; }
};

/// What the shop charges besides the guns. Both tables are indexed by the current level
/// (entry L buys level L + 1) and run to level 4, the cap, whose entry is never charged.
struct ShopPrices {
    static constexpr int kLevels = 5;
    std::vector<int> upgradePrice;      // cash, a gun upgrade
    std::vector<int> itemUpgradePrice;  // medals, a grenade or armor upgrade
    int grenadePrice = 100;             // cash, one grenade
    int armorPrice = 100;               // cash, one armor kit
};

/// Every weapon in inventory order: 0 empty hands, 1 the backup weapon, shop gun n at n + 2,
/// then the grenade.
struct GunCatalog {
    std::vector<GunSpec> weapons;
    ShopPrices prices;
    int shopGunCount() const;
    const GunSpec& shopGun(int n) const { return weapons.at(static_cast<size_t>(n) + 2); }
    /// Weapon number of the grenade.
    int grenadeWeapon() const;
};

/// Reads guns.json; throws DataError naming the file and the field.
GunCatalog loadGunCatalog(const std::filesystem::path& file);
GunCatalog readGunCatalog(const DataFile& data);
std::filesystem::path gunCatalogFile();
/// The game's own catalogue, read once.
const GunCatalog& gunCatalog();

}  // namespace velkrin::content
