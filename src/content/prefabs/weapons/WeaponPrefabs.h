#pragma once
#include <string>

namespace velkrin {
class Engine;
class WeaponBehavior;
}  // namespace velkrin

namespace velkrin::content {

struct GunSpec;
struct GunCatalog;

/// The object-pool entries the weapons use, in registry order.
namespace pool_entries {
inline constexpr int kSound = 0;  // the one-shot sound emitter
inline constexpr int kBulletHole = 1;
inline constexpr int kGlassCrack = 2;
inline constexpr int kRifleShell = 3;
inline constexpr int kPistolShell = 4;
inline constexpr int kShotgunShell = 5;
inline constexpr int kGrenade = 6;
}  // namespace pool_entries

/// The template that builds weapon number n of the catalogue: "gun.<name>".
std::string gunTemplate(const GunSpec& gun);

/// Registers a template per weapon of the catalogue (view model, muzzle flash and light, shell
/// port, clips, and a `WeaponBehavior` with the weapon's values) and the pooled objects the
/// weapons use: "pool.sound", "decal.bullet", "decal.glass", "shell.rifle", "shell.pistol",
/// "shell.shotgun" and "projectile.grenade". Templates already registered are left alone.
void registerWeaponTemplates(Engine& engine, const GunCatalog& catalog);

/// Sets a weapon's values from its catalogue entry.
void configureWeapon(WeaponBehavior& weapon, const GunSpec& gun, int weaponNumber);

}  // namespace velkrin::content
