/*
 * Builds the things a level places by name: consumables and guns to pick up, and a barrel that
 * explodes. registerPickupPrefabs stores a factory under each name still free, and an object is
 * only put together when its factory runs, from coloured parts, a collider and the component that
 * gives it its behaviour. The small pickups start from pickupRoot, and they and the guns get their
 * sounds through withSounds. The factories share one art kit. addExplosiveTargets is a separate
 * step that connects shots with what explosiveBarrel builds.
 */
#include "content/prefabs/pickups/PickupPrefabs.h"

#include <memory>

#include "content/art/ArtKit.h"
#include "content/data/GunCatalog.h"
#include "content/prefabs/pickups/PickupSounds.h"
#include "content/prefabs/weapons/WeaponModels.h"
#include "content/sound/SoundLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "player/AmmoPickup.h"
#include "player/DrinkPickup.h"
#include "player/FoodPickup.h"
#include "player/HealthPickup.h"
#include "player/WeaponHitTargets.h"
#include "player/WeaponPickup.h"
#include "scenery/ExplosiveObject.h"
#include "state/GameLayers.h"

namespace velkrin::content {

namespace {

using art::addPart;
using Kit = std::shared_ptr<art::ArtKit>;

/// The blast reaches everything solid but the view model and what ignores rays.

/// A pickup's root: a trigger box the use ray finds (the player walks through it).
Object* pickupRoot(Engine& e, const char* name, const Vec3& size) {
    Object* o = e.createObject(name);
    o->setTag("Usable");
    auto* box = o->addComponent<BoxCollider>();
    box->setSize(size);
    // Half the height puts the bottom of the box at the object's origin, so a pickup is placed by
    // the point it stands on: a height of 0.3 gives a centre at 0.15 and a box from 0 to 0.3.
    box->setCenter({0, size.y / 2, 0});
    box->setTrigger(true);
    return o;
}

// T must be a component with pickupSound and fullSound fields. The typed pointer comes back so
// that the caller can set the amount or number that only its kind of pickup has.
template <class T>
T* withSounds(Object& o) {
    auto* pickup = o.addComponent<T>();
    pickup->pickupSound = pickupSounds().pickup;
    pickup->fullSound = pickupSounds().full;
    return pickup;
}

Object* healthPickup(Engine& e, art::ArtKit& kit) {
    Object* o = pickupRoot(e, "HealthPickup", {0.5f, 0.3f, 0.35f});
    addPart(e, o, "Case", kit.mesh("rounded"), kit.material("plain"), {0, 0.12f, 0},
            {0.42f, 0.24f, 0.3f}, {0.92f, 0.92f, 0.9f});
    // The case's top is at 0.12 + 0.24 / 2 = 0.24. The cross, 0.012 thick and centred at 0.245,
    // starts at 0.239, so it is sunk slightly into the lid and leaves no gap.
    addPart(e, o, "CrossBar", kit.mesh("box"), kit.material("plain"), {0, 0.245f, 0},
            {0.22f, 0.012f, 0.06f}, {0.8f, 0.08f, 0.08f});
    addPart(e, o, "CrossPost", kit.mesh("box"), kit.material("plain"), {0, 0.245f, 0},
            {0.06f, 0.012f, 0.22f}, {0.8f, 0.08f, 0.08f});
    addPart(e, o, "Handle", kit.mesh("box"), kit.material("metal"), {0, 0.26f, 0},
            {0.14f, 0.03f, 0.03f}, {0.2f, 0.2f, 0.2f});
    withSounds<HealthPickup>(*o)->healthToAdd = 25;
    // Set after the last part is added, so that the parts get the layer along with the root.
    o->setLayerRecursively(layers::kPickup);
    return o;
}

Object* ammoPickup(Engine& e, art::ArtKit& kit) {
    Object* o = pickupRoot(e, "AmmoPickup", {0.5f, 0.3f, 0.3f});
    addPart(e, o, "Crate", kit.mesh("box"), kit.material("metal"), {0, 0.12f, 0},
            {0.46f, 0.24f, 0.26f}, {0.3f, 0.35f, 0.2f});
    addPart(e, o, "Lid", kit.mesh("box"), kit.material("metal"), {0, 0.25f, 0},
            {0.48f, 0.03f, 0.28f}, {0.25f, 0.3f, 0.17f});
    // The crate's side is at z = -0.13; centring the stripe at -0.131 lets it stand out by 0.0035
    // instead of sharing the surface and flickering.
    addPart(e, o, "Stripe", kit.mesh("box"), kit.material("plain"), {0, 0.14f, -0.131f},
            {0.3f, 0.05f, 0.005f}, {0.85f, 0.7f, 0.2f});
    withSounds<AmmoPickup>(*o)->ammoToAdd = 30;
    o->setLayerRecursively(layers::kPickup);
    return o;
}

Object* foodPickup(Engine& e, art::ArtKit& kit) {
    Object* o = pickupRoot(e, "FoodPickup", {0.2f, 0.2f, 0.2f});
    addPart(e, o, "Can", kit.mesh("cylinder"), kit.material("metal"), {0, 0.06f, 0},
            {0.09f, 0.12f, 0.09f}, {0.7f, 0.7f, 0.72f});
    // Slightly wider than the can (0.092 against 0.09) so that the label covers the metal, and
    // shorter so that the can shows above and below it.
    addPart(e, o, "Label", kit.mesh("cylinder"), kit.material("plain"), {0, 0.06f, 0},
            {0.092f, 0.07f, 0.092f}, {0.75f, 0.3f, 0.1f});
    withSounds<FoodPickup>(*o);
    o->setLayerRecursively(layers::kPickup);
    return o;
}

Object* drinkPickup(Engine& e, art::ArtKit& kit) {
    Object* o = pickupRoot(e, "DrinkPickup", {0.15f, 0.3f, 0.15f});
    addPart(e, o, "Bottle", kit.mesh("cylinder"), kit.material("glass"), {0, 0.1f, 0},
            {0.07f, 0.2f, 0.07f}, {0.4f, 0.6f, 0.9f, 0.7f});
    addPart(e, o, "Cap", kit.mesh("cylinder"), kit.material("plain"), {0, 0.215f, 0},
            {0.03f, 0.03f, 0.03f}, {0.1f, 0.3f, 0.8f});
    withSounds<DrinkPickup>(*o);
    o->setLayerRecursively(layers::kPickup);
    return o;
}

/// A gun lying in the world: its model without the hands, a solid box that falls and
/// tumbles when it is thrown down.
Object* weaponPickup(Engine& e, art::ArtKit& kit, const GunSpec& gun, int weaponNumber) {
    Object* o = e.createObject(weaponPickupTemplate(gun.name));
    o->setTag("Usable");
    buildGunModel(e, kit, *o, gun);
    // The forearms are named besides the hands because buildGunModel hangs them on the model, not
    // on the hand. One-handed guns have no left hand or arm, hence the test of what find returns.
    // The paths must follow the node names used there.
    for (const char* hand :
         {"Model/HandRight", "Model/ArmRight", "Model/HandLeft", "Model/ArmLeft"})
        if (Object* h = o->find(hand)) e.destroyImmediate(h);
    auto* box = o->addComponent<BoxCollider>();
    // One box serves guns of every length. Along the barrel it runs from 0.1 - 0.35 = -0.25 to
    // 0.45.
    box->setSize({0.08f, 0.16f, 0.7f});
    box->setCenter({0, -0.02f, 0.1f});
    o->addComponent<Rigidbody>()->setMass(3);
    auto* pickup = withSounds<WeaponPickup>(*o);
    pickup->weaponNumber = weaponNumber;
    o->setLayerRecursively(layers::kPickup);
    return o;
}

Object* explosiveBarrel(Engine& e, art::ArtKit& kit) {
    Object* o = e.createObject("ExplosiveBarrel");
    addPart(e, o, "Drum", kit.mesh("cylinder"), kit.material("metal"), {0, 0.45f, 0},
            {0.6f, 0.9f, 0.6f}, {0.62f, 0.1f, 0.06f});
    for (float y : {0.2f, 0.7f})
        addPart(e, o, "Rib", kit.mesh("cylinder"), kit.material("metal"), {0, y, 0},
                {0.62f, 0.04f, 0.62f}, {0.4f, 0.07f, 0.05f});
    // Turned 45 degrees about Z, the square plate becomes a diamond, set at the drum's surface
    // (radius 0.3).
    addPart(e, o, "Warning", kit.mesh("box"), kit.material("plain"), {0, 0.45f, -0.301f},
            {0.22f, 0.22f, 0.005f}, {0.95f, 0.75f, 0.1f}, {0, 0, 45});
    auto* capsule = o->addComponent<CapsuleCollider>();
    // The capsule repeats the drum's measures: half its 0.6 width, its 0.9 height and its centre.
    // Change them together.
    capsule->setRadius(0.3f);
    capsule->setHeight(0.9f);
    capsule->setCenter({0, 0.45f, 0});
    o->addComponent<Rigidbody>()->setMass(30);
    auto* sound = o->addComponent<AudioSource>();
    sound->clip = SoundLibrary::shared().get("explosion.barrel");
    // Otherwise the explosion would be heard as soon as the barrel appears; the clip waits for the
    // blast, which gets this source below.
    sound->playOnAwake = false;
    sound->spatialBlend = 1;
    sound->minDistance = 6;
    auto* blast = o->addComponent<ExplosiveObject>();
    blast->blastMask = blast->obstructionMask = layers::kBlastMask;
    blast->aSource = sound;
    // This has to be the layer addExplosiveTargets registers its test for, or shots would not set
    // the barrel off.
    o->setLayerRecursively(layers::kWorld);
    return o;
}

void addOnce(Engine& engine, const std::string& name, Templates::Factory factory) {
    if (!engine.templates().has(name)) engine.templates().add(name, std::move(factory));
}

}  // namespace

// Both the registration and the built object take their name from here, so the two cannot drift
// apart.
std::string weaponPickupTemplate(const std::string& gunName) {
    return "WeaponPickup_" + gunName;
}

void registerPickupPrefabs(Engine& engine) {
    // Each factory captures its own copy of this pointer, which keeps the kit alive after this
    // function returns.
    Kit kit = std::make_shared<art::ArtKit>();
    addOnce(engine, "HealthPickup", [kit](Engine& e) { return healthPickup(e, *kit); });
    addOnce(engine, "AmmoPickup", [kit](Engine& e) { return ammoPickup(e, *kit); });
    addOnce(engine, "FoodPickup", [kit](Engine& e) { return foodPickup(e, *kit); });
    addOnce(engine, "DrinkPickup", [kit](Engine& e) { return drinkPickup(e, *kit); });
    addOnce(engine, "ExplosiveBarrel", [kit](Engine& e) { return explosiveBarrel(e, *kit); });
    const GunCatalog& catalog = gunCatalog();
    for (size_t n = 0; n < catalog.weapons.size(); ++n) {
        const GunSpec& gun = catalog.weapons[n];
        // Skipped entries still count in n, so a pickup's weaponNumber is the gun's index in the
        // catalogue and not its rank among the pickups: with one skipped entry at 0, the gun at 1
        // keeps number 1.
        if (gun.kind == "hands" || gun.kind == "grenade") continue;
        // The capture copies the whole GunSpec although gun is a reference, so the factory does
        // not depend on the catalogue entry when it runs later.
        addOnce(engine, weaponPickupTemplate(gun.name), [kit, gun, n](Engine& e) {
            return weaponPickup(e, *kit, gun, static_cast<int>(n));
        });
    }
}

void addExplosiveTargets(WeaponHitTargets& targets) {
    // The test looks for the component, not the barrel's name, so another ExplosiveObject on this
    // layer takes damage from shots in the same way.
    targets.addTest(layers::kWorld, {WeaponHitTargets::component<ExplosiveObject>(
                                     "explosive", [](ExplosiveObject& x, const WeaponHit& hit) {
                                         x.ApplyDamage(hit.damage);
                                         return true;
                                     })});
}

}  // namespace velkrin::content
