/*
 * Turns catalogue entries into engine templates, the factories from which guns and pooled weapon
 * objects are later built. Registration stores lambdas that share one art kit and hold their own
 * copy of the gun's entry, so they don't depend on the catalogue staying alive. When a gun is
 * built, its values are set first, then its model, and the points returned by the model place the
 * clips, muzzle and shell port. Shells and grenades carry a pool_entries index, which has to agree
 * with the order in which the object pool is filled.
 */
#include "content/prefabs/weapons/WeaponPrefabs.h"

#include <cmath>
#include <map>
#include <memory>
#include <mutex>

#include "content/art/ArtKit.h"
#include "content/data/GunCatalog.h"
#include "content/prefabs/weapons/WeaponClips.h"
#include "content/prefabs/weapons/WeaponModels.h"
#include "content/sound/SoundLibrary.h"
#include "content/sound/WeaponSounds.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "player/FadeOutDecals.h"
#include "player/ShellEjection.h"
#include "player/TempAudioTimer.h"
#include "player/WeaponBehavior.h"
#include "scenery/ExplosiveObject.h"
#include "scenery/GrenadeObject.h"
#include "state/GameLayers.h"

namespace velkrin::content {

namespace {

constexpr float kMuzzleLightAhead = 1.2f;  // metres in front of the muzzle

/// A library clip played faster or slower, so guns that share a recipe still sound apart.
ClipRef pitched(const std::string& name, float pitch) {
    ClipRef base = SoundLibrary::shared().get(name);
    // An unknown name gives back null, and a pitch of 1 hands out the library's own clip without
    // copying it.
    if (!base || pitch == 1) return base;
    static std::mutex lock;
    static std::map<std::pair<std::string, float>, ClipRef> made;
    // Held through the resampling as well, so two threads asking for the same clip can't both
    // build it. The lock and the map live as long as the program, and so do the clips made here.
    std::lock_guard guard(lock);
    auto& clip = made[{name, pitch}];
    if (clip) return clip;
    int channels = base->channels();
    // The sample rate stays the same, so fewer frames mean a shorter, higher sound: 44100 frames
    // at pitch 1.25 become 35280, and at pitch 0.5 they become 88200. Pitch has to be above zero.
    auto frames = static_cast<size_t>(static_cast<double>(base->frames()) / pitch);
    std::string pitchedName = name + "@" + std::to_string(pitch);
    // A silent clip only needs its new length, so no sample is read or stored for it.
    if (base->silent())
        return clip = std::make_shared<AudioClip>(pitchedName, channels, base->sampleRate(),
                                                  static_cast<int64_t>(frames));
    std::vector<float> out(frames * static_cast<size_t>(channels));
    for (size_t f = 0; f < frames; ++f) {
        // Linear interpolation between two source frames. At pitch 1.5, output frame 3 reads
        // position 4.5, so i is 4, next is 5 and w is 0.5, an even mix of the two.
        double at = static_cast<double>(f) * pitch;
        auto i = static_cast<size_t>(at);
        // The last source frame has no successor, so it is blended with itself instead of reading
        // past the end. An empty source makes frames zero and never gets here, which keeps the
        // subtraction from wrapping.
        auto next = std::min<size_t>(i + 1, static_cast<size_t>(base->frames()) - 1);
        auto w = static_cast<float>(at - static_cast<double>(i));
        for (int c = 0; c < channels; ++c)
            out[f * channels + c] =
                base->sample(i * channels + c) * (1 - w) + base->sample(next * channels + c) * w;
    }
    // The variable is a reference into the map, so this assignment is also what caches the clip
    // for the next call.
    clip = std::make_shared<AudioClip>(std::move(pitchedName), channels,
                                       base->sampleRate(), std::move(out));
    return clip;
}

// The order of the tests matters: a gun loaded shell by shell is Shell whatever its kind, so a
// sniper with shellsPerReload of 1 does not become BoltAction. Kinds not named here, such as smg,
// end up as Rifle.
ReloadKind reloadKindOf(const GunSpec& gun) {
    if (gun.shellsPerReload > 0) return ReloadKind::Shell;
    if (gun.kind == "sniper") return ReloadKind::BoltAction;
    if (gun.kind == "pistol") return ReloadKind::Pistol;
    return ReloadKind::Rifle;
}

// Rifle brass is the fallback for the remaining kinds. That includes grenades, for which
// configureWeapon turns shell spawning off.
int shellEntryFor(const GunSpec& gun) {
    if (gun.kind == "shotgun") return pool_entries::kShotgunShell;
    if (gun.kind == "pistol" || gun.kind == "smg") return pool_entries::kPistolShell;
    return pool_entries::kRifleShell;
}

// Hangs the flash, its light, the shell port and the shot origin under the weapon and stores each
// in the behaviour. They are placed from the model's points, so buildGunModel has to run first.
void addMuzzle(Engine& e, art::ArtKit& kit, Object& weapon, WeaponBehavior& w,
               const GunModelPoints& points, const GunSpec& gun) {
    // Scales both the flash and its distance from the muzzle. For a pistol, 0.8 puts the centre
    // 0.056 ahead and makes the glow 0.16 long; for a shotgun, 1.5 gives 0.105 and 0.3.
    float size = gun.kind == "shotgun" || gun.kind == "sniper" ? 1.5f
                 : gun.kind == "pistol"                        ? 0.8f
                                                               : 1;
    // An untextured glow: the effect texture is a soft dot made for particle cards.
    Object* flash =
        art::addPart(e, &weapon, "MuzzleFlash", kit.mesh("sphere"), kit.material("flash"),
                     points.muzzle + Vec3(0, 0, 0.07f * size), Vec3(0.09f, 0.09f, 0.2f) * size);
    w.muzzleFlash = flash->getComponent<MeshRenderer>();
    w.muzzleFlash->material().texture = nullptr;
    // The tint starts with zero alpha and the light below with zero intensity, so a newly built
    // gun is at rest, not in mid-flash.
    w.muzzleFlash->material().tint = {1, 0.85f, 0.55f, 0};
    w.muzzleFlash->castShadows = false;
    // The flash lights what lies ahead; well in front of the muzzle, it only warms the arms.
    Object* lightObj = e.createObject("MuzzleLight", &weapon);
    lightObj->transform().setLocalPosition(points.muzzle + Vec3(0, 0, kMuzzleLightAhead));
    auto* light = lightObj->addComponent<Light>();
    light->color = {1, 0.72f, 0.4f};
    light->range = 5;
    light->intensity = 0;
    w.muzzleLightObj = light;
    Object* eject = e.createObject("ShellEject", &weapon);
    eject->transform().setLocalPosition(points.shellEject);
    w.shellEjectPosition = eject;
    Object* origin = e.createObject("ShotOrigin", &weapon);
    // The exact muzzle point, without the forward offsets that the flash and the light get.
    origin->transform().setLocalPosition(points.muzzle);
    w.shotOrigin = origin;
}

Object* buildWeapon(Engine& e, art::ArtKit& kit, const GunSpec& gun, int weaponNumber) {
    Object* weapon = e.createObject(gun.name);
    auto* w = weapon->addComponent<WeaponBehavior>();
    // Comes before the early return below, because empty hands need their number and unarmed flag
    // too.
    configureWeapon(*w, gun, weaponNumber);
    // Hands stop here: they have no model, clips or muzzle parts, so the pointers to those keep
    // their defaults. Code that handles every weapon has to allow for that.
    if (gun.kind == "hands") return weapon;
    GunModelPoints points = buildGunModel(e, kit, *weapon, gun);
    // Relies on buildGunModel naming its node exactly "Model".
    w->weaponMesh = weapon->find("Model");
    auto* clips = weapon->addComponent<ClipPlayer>();
    for (auto& clip : makeWeaponClips(gun, points)) clips->addClip(clip);
    w->WeaponAnimationComponent = clips;
    if (gun.kind != "grenade") addMuzzle(e, kit, *weapon, *w, points, gun);
    // Done last so that it reaches every child added above. The weapon camera draws this layer
    // alone, and the main camera leaves it out.
    weapon->setLayerRecursively(layers::kPlayer);
    return weapon;
}

Object* buildSoundEmitter(Engine& e) {
    Object* o = e.createObject("PooledSound");
    auto* source = o->addComponent<AudioSource>();
    source->playOnAwake = false;
    // Fully positional, so a pooled sound is heard from where it is placed, unlike the player's
    // own weapon sources.
    source->spatialBlend = 1;
    o->addComponent<TempAudioTimer>();
    return o;
}

/// A holder whose first child is the decal, as the decals' fade expects.
Object* buildDecal(Engine& e, art::ArtKit& kit, const char* name, const Color& colour, float size) {
    Object* holder = e.createObject(name);
    Object* decal = art::addPart(e, holder, "Decal", kit.mesh("plane"), kit.material("smoke"),
                                 Vec3(0), {size, 1, size}, colour);
    auto* renderer = decal->getComponent<MeshRenderer>();
    renderer->castShadows = false;
    renderer->material().color = {1, 1, 1, 1};
    renderer->material().blend = BlendMode::AlphaBlend;
    decal->addComponent<FadeOutDecals>();
    holder->setLayerRecursively(layers::kIgnoreRaycast);
    return holder;
}

// Here size.x is the thickness and size.y the length; size.z is not read, which is why callers
// pass 0. The case is turned 90 degrees about z to lie along x, so the collider swaps the axes:
// {0.011, 0.045, 0} gives a box of 0.045 by 0.011 by 0.011.
Object* buildShell(Engine& e, art::ArtKit& kit, int entry, const Vec3& size, const Color& colour) {
    Object* shell = e.createObject("Shell");
    art::addPart(e, shell, "Case", kit.mesh("cylinder"), kit.material("metal"), Vec3(0),
                 {size.x, size.y, size.x}, colour, {0, 0, 90});
    shell->addComponent<BoxCollider>()->setSize({size.y, size.x, size.x});
    auto* body = shell->addComponent<Rigidbody>();
    body->setMass(0.01f);
    body->setDrag(0.2f);
    auto* ejection = shell->addComponent<ShellEjection>();
    ejection->poolIndex = entry;
    // Clips the library lacks are left out, so the list never holds a null but may be empty.
    for (const char* clip : {"land.metal", "land.concrete"})
        if (ClipRef c = SoundLibrary::shared().get(clip)) ejection->shellSounds.push_back(c);
    shell->setLayerRecursively(layers::kIgnoreRaycast);
    return shell;
}

Object* buildGrenadeProjectile(Engine& e, art::ArtKit& kit) {
    Object* grenade = e.createObject("ThrownGrenade");
    art::addPart(e, grenade, "Body", kit.mesh("sphere"), kit.material("metal"), Vec3(0),
                 {0.075f, 0.09f, 0.075f}, Color{0.25f, 0.3f, 0.2f});
    // Half of the body's largest scale, 0.09, so one sphere stands in for the slightly stretched
    // shape.
    grenade->addComponent<SphereCollider>()->setRadius(0.045f);
    auto* body = grenade->addComponent<Rigidbody>();
    body->setMass(GrenadeObject::kMass);
    body->setAngularDrag(0.5f);
    auto* sound = grenade->addComponent<AudioSource>();
    sound->clip = SoundLibrary::shared().get("explosion.grenade");
    sound->playOnAwake = false;
    sound->spatialBlend = 1;
    sound->minDistance = 5;
    auto* blast = grenade->addComponent<ExplosiveObject>();
    blast->objectPoolIndex = pool_entries::kGrenade;
    blast->blastMask = blast->obstructionMask = layers::kBlastMask;
    blast->aSource = sound;
    grenade->addComponent<GrenadeObject>();
    grenade->setLayerRecursively(layers::kIgnoreRaycast);
    return grenade;
}

// The first factory under a name wins and a later one is dropped. Registering twice is therefore
// harmless, but changed values for a gun of the same name have no effect on that engine.
void addOnce(Engine& engine, const std::string& name, Templates::Factory factory) {
    if (!engine.templates().has(name)) engine.templates().add(name, std::move(factory));
}

}  // namespace

// Names have to be unique in the catalogue: two guns with the same name would share the first
// one's template, including its values and weapon number.
std::string gunTemplate(const GunSpec& gun) {
    return "gun." + gun.name;
}

// Works in layers: hands leave early, then every gun gets the common values, and grenades
// overwrite some of them at the end. A new common value belongs above the grenade check, or
// grenades won't receive it.
void configureWeapon(WeaponBehavior& w, const GunSpec& gun, int weaponNumber) {
    w.weaponNumber = weaponNumber;
    if (gun.kind == "hands") {
        w.unarmed = true;
        w.doReload = false;
        w.ammo = 0;
        return;
    }
    w.fireRate = gun.fireRate;
    w.damage = gun.damage;
    w.force = gun.force;
    w.range = gun.range;
    w.bulletsPerClip = gun.magazine;
    w.bulletsLeft = gun.magazine;
    // The amount one reload step adds. A gun with a magazine of 8 and shellsPerReload of 1 gains 1
    // per step; with shellsPerReload of 0 it takes all 8.
    w.bulletsToReload = gun.shellsPerReload > 0 ? gun.shellsPerReload : gun.magazine;
    w.ammo = gun.reserve;
    w.maxAmmo = gun.maxAmmo;
    w.projectileCount = gun.pellets;
    w.shotSpread = gun.spread;
    w.kickUp = gun.kickUp;
    w.kickSide = gun.kickSide;
    w.kickRoll = gun.kickRoll;
    // Any mode other than "semi" or "burst" leaves both flags false.
    w.semiAuto = gun.mode == "semi";
    w.burstFire = gun.mode == "burst";
    w.fireModeSelectable = gun.selectable;
    w.reloadTime = gun.reloadTime;
    w.zoomFOV = gun.zoomFOV;
    w.useViewClimb = gun.viewClimb;
    w.useRecoilIncrease = gun.recoilIncrease;
    w.PistolSprintAnim = gun.pistolStyle();
    w.bulletMask = layers::kBulletMask;
    w.fireVol = gun.kind == "smg" ? 0.75f : 0.9f;
    w.fireSnd = pitched(gun.sound, gun.soundPitch);
    const SoundLibrary& sounds = SoundLibrary::shared();
    w.reloadSnd = reloadSound(gun.name, reloadKindOf(gun), gun.reloadTime);
    w.reloadLastSnd = sounds.get("reload.last");
    w.noammoSnd = sounds.get("empty");
    w.readySnd = sounds.get("ready");
    w.spawnShell = gun.kind != "grenade";
    w.shellRBPoolIndex = shellEntryFor(gun);
    w.tracerDist = gun.kind == "pistol" ? 1.5f : 3;
    if (gun.kind != "grenade") return;
    w.IsGarnade = true;
    w.doReload = false;
    w.fireOnRelease = true;
    w.useWeaponKick = false;
    w.useTracers = false;
    w.useMuzzleSmoke = false;
    w.canZoom = false;
    w.projectilePoolIndex = pool_entries::kGrenade;
    w.projectileForce = 7;
    w.pullProjectileForce = true;
    w.minimumProjForce = 2;
    w.projRotUp = 0.02f;
    w.projRotSide = 0.02f;
    // Undoes the magazine value set above: a grenade has nothing loaded, and its supply is counted
    // in ammo alone.
    w.bulletsLeft = 0;
    w.pullSnd = sounds.get("pull.pin");
    // Clears the clip chosen above, leaving the pin sound as the one specific to the throw.
    w.fireSnd = nullptr;
}

void registerWeaponTemplates(Engine& engine, const GunCatalog& catalog) {
    auto kit = std::make_shared<art::ArtKit>();
    for (size_t n = 0; n < catalog.weapons.size(); ++n) {
        const GunSpec& gun = catalog.weapons[n];
        // The gun is captured by value although it is a reference here, so the factory survives
        // the catalogue. Its index n becomes the weapon number, which makes catalogue order
        // significant.
        addOnce(engine, gunTemplate(gun), [kit, gun, n](Engine& e) {
            return buildWeapon(e, *kit, gun, static_cast<int>(n));
        });
    }
    addOnce(engine, "pool.sound", buildSoundEmitter);
    addOnce(engine, "decal.bullet", [kit](Engine& e) {
        return buildDecal(e, *kit, "BulletHole", {0.05f, 0.045f, 0.04f, 1}, 0.12f);
    });
    addOnce(engine, "decal.glass", [kit](Engine& e) {
        return buildDecal(e, *kit, "GlassCrack", {0.85f, 0.9f, 0.95f, 1}, 0.14f);
    });
    addOnce(engine, "shell.rifle", [kit](Engine& e) {
        return buildShell(e, *kit, pool_entries::kRifleShell, {0.011f, 0.045f, 0},
                          {0.85f, 0.65f, 0.25f});
    });
    addOnce(engine, "shell.pistol", [kit](Engine& e) {
        return buildShell(e, *kit, pool_entries::kPistolShell, {0.01f, 0.022f, 0},
                          {0.85f, 0.65f, 0.25f});
    });
    addOnce(engine, "shell.shotgun", [kit](Engine& e) {
        return buildShell(e, *kit, pool_entries::kShotgunShell, {0.02f, 0.065f, 0},
                          {0.75f, 0.12f, 0.1f});
    });
    addOnce(engine, "projectile.grenade",
            [kit](Engine& e) { return buildGrenadeProjectile(e, *kit); });
}

}  // namespace velkrin::content
