/*
 * Assembles the player's side of the game: the object pool, body, cameras, effects and one
 * instance of each catalogue gun, all wired to shared components and returned as a rig. The pool
 * and bare player can be made first, and the rig is then built onto that player. Weapon templates
 * are registered before any gun is instantiated. A gun's place in the catalogue is its number
 * everywhere, in the rig's list as well as in the inventory's order, so these lists have to grow
 * in step. Guns start inactive, and drawWeapon grants one and asks the inventory to select it.
 */
#include "content/prefabs/weapons/WeaponRig.h"

#include "content/art/ArtKit.h"
#include "content/data/GunCatalog.h"
#include "content/prefabs/pickups/PickupPrefabs.h"
#include "content/prefabs/weapons/WeaponClips.h"
#include "content/prefabs/weapons/WeaponPrefabs.h"
#include "content/sound/SoundLibrary.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Layers.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "player/CameraControl.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/InputControl.h"
#include "player/Ironsights.h"
#include "player/LeanColliderDamage.h"
#include "player/PlayerWeapons.h"
#include "player/SmoothMouseLook.h"
#include "player/VornObjectPool.h"
#include "player/WeaponBehavior.h"
#include "player/WeaponEffects.h"
#include "state/GameLayers.h"

namespace velkrin::content {

namespace {

constexpr int kHotBarrelShots = 5;  // shots in a row after which the barrel smokes
// Where the view models sit under the camera: low and near the middle, so that the near end
// of a long gun leaves the picture at its bottom edge before it reaches the HUD's column of
// gun, ammunition and grenade boxes on the right.
constexpr Vec3 kLongGunPlace{0.11f, -0.2f, 0.44f};
constexpr Vec3 kPistolPlace{0.11f, -0.16f, 0.5f};

// One row of particle settings, copied into a system by addBurst. The constants below fill it by
// position, so reordering the fields would silently swap numbers such as gravity and cone.
// Negative gravity makes particles rise.
struct Burst {
    const char* material;
    Color start;
    Color end;
    ParticleSystem::Range speed;
    ParticleSystem::Range lifetime;
    ParticleSystem::Range size;
    float count;
    float gravity;
    float cone;
};

// Creates an idle, non-looping system: nothing is emitted until some other code plays it. The
// names given here become child node names.
ParticleSystem* addBurst(Engine& e, art::ArtKit& kit, Object& parent, const char* name,
                         const Burst& b) {
    Object* o = e.createObject(name, &parent);
    o->transform().setLocalEulerAngles({-90, 0, 0});  // up until aimed at a surface
    auto* ps = o->addComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->looping = false;
    ps->material = kit.material(b.material);
    ps->colorAtStart = b.start;
    ps->colorAtEnd = b.end;
    ps->speed = b.speed;
    ps->lifetime = b.lifetime;
    ps->size = b.size;
    ps->emissionRate = b.count;
    ps->gravity = b.gravity;
    ps->coneAngle = b.cone;
    // Well above the largest count in the tables, 40, which leaves room for bursts that overlap
    // when the same system is played again quickly.
    ps->maxParticles = 256;
    return ps;
}

// Fast but short-lived, so sparks stay near the hit: at most 6 times 0.3, or 1.8 units, before
// gravity is counted.
const Burst kSparks{
    "fire", {1, 0.8f, 0.4f, 1}, {1, 0.3f, 0.1f, 0}, {2, 6}, {0.1f, 0.3f}, {0.02f, 0.04f}, 8, 1, 35};
// Start and end share one colour and differ in alpha only, so the dust fades without changing hue.
// Its slight negative gravity lets it hang and drift upwards.
const Burst kDust{"smoke",
                  {0.55f, 0.5f, 0.42f, 0.8f},
                  {0.55f, 0.5f, 0.42f, 0},
                  {0.3f, 1.2f},
                  {0.4f, 0.9f},
                  {0.08f, 0.2f},
                  6,
                  -0.05f,
                  30};
// Full gravity pulls the chips back down, which sets them apart from the floating dust they are
// paired with.
const Burst kChips{"smoke",
                   {0.45f, 0.32f, 0.2f, 1},
                   {0.45f, 0.32f, 0.2f, 0},
                   {1.5f, 4},
                   {0.2f, 0.5f},
                   {0.02f, 0.05f},
                   7,
                   1,
                   40};
// The narrow cone and high count keep the water together as a spout instead of a spray to all
// sides.
const Burst kSplash{"smoke",
                    {0.8f, 0.9f, 1, 0.8f},
                    {0.8f, 0.9f, 1, 0},
                    {1.5f, 3.5f},
                    {0.3f, 0.6f},
                    {0.05f, 0.12f},
                    12,
                    1,
                    20};
const Burst kShards{
    "glass", {0.8f, 0.9f, 1, 1}, {0.8f, 0.9f, 1, 0}, {1, 3}, {0.3f, 0.6f}, {0.02f, 0.05f}, 8, 1,
    60};
const Burst kBlood{"smoke",
                   {0.55f, 0.03f, 0.03f, 1},
                   {0.4f, 0.02f, 0.02f, 0},
                   {0.8f, 2.5f},
                   {0.2f, 0.45f},
                   {0.05f, 0.12f},
                   10,
                   0.8f,
                   45};
// A cone of 180 throws the fire in every direction, so the aim of the node hardly matters for an
// explosion.
const Burst kFire{"fire",
                  {1, 0.75f, 0.3f, 1},
                  {0.9f, 0.2f, 0.05f, 0},
                  {2, 7},
                  {0.3f, 0.7f},
                  {0.5f, 1.2f},
                  40,
                  -0.1f,
                  180};
// Lives 1.5 to 3 seconds against at most 0.7 for the fire, so the smoke is what remains once the
// flames are gone.
const Burst kSmoke{"smoke",
                   {0.3f, 0.28f, 0.26f, 0.9f},
                   {0.3f, 0.28f, 0.26f, 0},
                   {0.5f, 2},
                   {1.5f, 3},
                   {0.8f, 2},
                   24,
                   -0.05f,
                   180};
// A single particle with no spread and no gravity, so it flies straight along the node's aim. At
// speed 150 and a life of 0.06 to 0.08 it covers 9 to 12 units, and it ends at alpha 0.6, so it
// vanishes rather than fades.
const Burst kTracer{"flash",
                    {1, 0.9f, 0.6f, 1},
                    {1, 0.8f, 0.4f, 0.6f},
                    {150, 150},
                    {0.06f, 0.08f},
                    {0.05f, 0.06f},
                    1,
                    0,
                    0};
// The puff at the muzzle after every shot, and the thin smoke off a barrel hot from a string
// of shots; both drift up.
const Burst kMuzzleSmoke{"smoke",
                         {0.62f, 0.6f, 0.58f, 0.35f},
                         {0.62f, 0.6f, 0.58f, 0},
                         {0.2f, 0.7f},
                         {0.5f, 1.1f},
                         {0.08f, 0.22f},
                         3,
                         -0.06f,
                         25};
const Burst kBarrelSmoke{"smoke",
                         {0.75f, 0.75f, 0.75f, 0.15f},
                         {0.75f, 0.75f, 0.75f, 0},
                         {0.05f, 0.2f},
                         {0.4f, 0.8f},
                         {0.03f, 0.08f},
                         1,
                         -0.05f,
                         12};
const Burst kBubbles{
    "glass", {0.8f, 0.9f, 1, 0.8f}, {0.8f, 0.9f, 1, 0}, {2, 5}, {0.5f, 1}, {0.02f, 0.05f}, 8, -0.3f,
    5};

// The first burst becomes the child "Particles" and later ones "Debris", so the order of the list
// counts: metal leads with sparks and stone with dust. More than two bursts would give several
// children the same name.
Object* impact(Engine& e, art::ArtKit& kit, Object& parent, const char* name,
               std::initializer_list<const Burst*> bursts) {
    Object* o = e.createObject(name, &parent);
    int i = 0;
    for (const Burst* b : bursts) addBurst(e, kit, *o, i++ == 0 ? "Particles" : "Debris", *b);
    return o;
}

/// Empty hands and the backup pistol are always at hand; the grenade is thrown offhand only;
/// the shop's guns (given by the inventory) can be dropped, and lie in the world as pickups.
void setInventoryFlags(WeaponBehavior& w, const GunSpec& gun, int number) {
    constexpr int kBackupWeapon = 1;
    // Numbers 0 and 1 are taken to be the hands and the backup pistol, so the catalogue has to
    // keep them first. A rifle at number 2 is a shop gun and starts unowned; a grenade at any
    // number is owned from the start but left out of cycling.
    bool shopGun = number > kBackupWeapon && gun.kind != "grenade";
    w.haveWeapon = !shopGun;
    w.cycleSelect = gun.kind != "grenade";
    w.droppable = w.addsToTotalWeaps = shopGun;
    if (shopGun) w.weaponDropObj = weaponPickupTemplate(gun.name);
}

/// Draws the view model over the world (so the gun never sinks into a wall), and nothing of
/// the gun while the scope view has put it on its hidden layer.
Camera* addWeaponCamera(Engine& engine, Object& mainCamera, const Camera& main) {
    // As a child of the main camera it follows every turn and bob without code of its own.
    Object* o = engine.createObject("Weapon Camera", &mainCamera);
    auto* camera = o->addComponent<Camera>();
    // Copied once, at build time. Later zooming has to change this camera separately, which is why
    // the rig keeps a pointer to it.
    camera->fieldOfView = main.fieldOfView;
    camera->nearClip = 0.01f;
    camera->farClip = 10;
    // One step deeper than the main camera, so it draws afterwards. Clearing only depth keeps the
    // world's picture but forgets its distances, and that lets the gun cover a wall it is pushed
    // into.
    camera->depth = main.depth + 1;
    camera->clearFlags = Camera::Clear::DepthOnly;
    camera->cullingMask = layers::bit(layers::kPlayer);
    return camera;
}

AudioSource* addWeaponSource(Object& holder) {
    auto* source = holder.addComponent<AudioSource>();
    source->playOnAwake = false;
    // Not positional: the player's own weapon sounds keep their level however the camera moves.
    source->spatialBlend = 0;
    return source;
}

}  // namespace

// Fills the registry in exactly the order of the pool_entries constants, which are used as indices
// into it: kRifleShell is 3 because "shell.rifle" is the fourth entry. A new entry goes at the
// end, with its constant, or shells and decals would be mixed up. This function only records
// template names, so it can run before the templates are registered.
Object* buildWeaponPool(Engine& engine) {
    Object* poolObj = engine.createObject("ObjectPool");
    auto* pool = poolObj->addComponent<VornObjectPool>();
    struct Entry {
        const char* name;
        int size;
    };
    for (Entry entry :
         {Entry{"pool.sound", 24}, Entry{"decal.bullet", 60}, Entry{"decal.glass", 12},
          Entry{"shell.rifle", 16}, Entry{"shell.pistol", 10}, Entry{"shell.shotgun", 6},
          Entry{"projectile.grenade", 4}})
        pool->objRegistry.push_back({entry.name, entry.size, 0, true, {}});
    return poolObj;
}

// The bare player, enough for other code to refer to before the weapons exist. buildWeaponRig
// later adds the body, cameras and guns and reuses the FPSPlayer made here.
Object* createPlayerObject(Engine& engine) {
    buildWeaponPool(engine);
    Object* player = engine.createObject("FPS Player");
    player->setTag("ME");
    player->addComponent<FPSPlayer>();
    return player;
}

// Leaves the links to the inventory and the walker unset, so a caller has to fill them in, as
// buildWeaponRig does.
WeaponEffects* buildWeaponEffects(Engine& engine, Object& holder) {
    art::ArtKit kit;
    auto* fx = holder.addComponent<WeaponEffects>();
    // Made without a parent rather than under the holder, so impacts stay where they happen
    // instead of moving with the camera.
    Object* impacts = engine.createObject("ImpactEffects");
    fx->dirtImpact = impact(engine, kit, *impacts, "Dirt", {&kDust, &kChips});
    fx->metalImpact = impact(engine, kit, *impacts, "Metal", {&kSparks, &kDust});
    fx->woodImpact = impact(engine, kit, *impacts, "Wood", {&kChips, &kDust});
    fx->waterImpact = impact(engine, kit, *impacts, "Water", {&kSplash});
    fx->glassImpact = impact(engine, kit, *impacts, "Glass", {&kShards});
    fx->fleshImpact = impact(engine, kit, *impacts, "Flesh", {&kBlood});
    fx->stoneImpact = impact(engine, kit, *impacts, "Stone", {&kDust, &kSparks});
    fx->explosion = impact(engine, kit, *impacts, "Explosion", {&kFire, &kSmoke});
    fx->playerTracerParticles = addBurst(engine, kit, *impacts, "PlayerTracers", kTracer);
    // Looks the same as the player's tracer but is a system of its own, so aiming one doesn't turn
    // the other.
    fx->npcTracerParticles = addBurst(engine, kit, *impacts, "NpcTracers", kTracer);
    fx->bubbleParticles = addBurst(engine, kit, *impacts, "Bubbles", kBubbles);

    using namespace pool_entries;
    // These lists hold pool indices, not objects. Dirt, metal, wood and stone share the bullet
    // hole, and only glass has a mark of its own.
    fx->dirtMarksID = fx->metalMarksID = fx->woodMarksID = fx->stoneMarksID = {kBulletHole};
    fx->glassMarksID = {kGlassCrack};
    fx->dirtMarksMeleeID = fx->metalMarksMeleeID = fx->woodMarksMeleeID = {kBulletHole};
    const SoundLibrary& s = SoundLibrary::shared();
    fx->defaultImpactSounds = fx->defaultImpactSoundsMelee = {s.get("impact.concrete")};
    fx->stoneImpactSounds = fx->stoneImpactSoundsMelee = {s.get("impact.concrete")};
    fx->metalImpactSounds = fx->metalImpactSoundsMelee = {s.get("impact.metal")};
    fx->woodImpactSounds = fx->woodImpactSoundsMelee = {s.get("impact.wood")};
    fx->waterImpactSounds = {s.get("impact.water")};
    fx->glassImpactSounds = {s.get("impact.glass")};
    fx->fleshImpactSounds = fx->fleshImpactSoundsMelee = {s.get("impact.flesh")};
    return fx;
}

namespace {
/// The node enemies see and shoot at while the player leans out from cover, with its
/// capsule switched off until then.
void addLeanNode(Engine& engine, Object& player, FPSRigidBodyWalker& walker, FPSPlayer& fps) {
    Object* lean = engine.createObject("Lean", &player);
    lean->setLayer(layers::kPlayer);
    lean->addComponent<LeanColliderDamage>()->FPSPlayerComponent = &fps;
    auto* capsule = lean->addComponent<CapsuleCollider>();
    capsule->setEnabled(false);
    walker.leanObj = lean;
    walker.leanCol = capsule;
}
}  // namespace

// Meant to run once per player: apart from FPSPlayer, the components are added without checking
// whether they are already there. The steps follow their dependencies, so each component exists
// before something is given a pointer to it.
WeaponRig buildWeaponRig(Engine& engine, Object& player, const GunCatalog& catalog,
                         std::shared_ptr<const WeaponHitTargets> hitTargets) {
    // Has to come before the loop over the guns, which instantiates these templates by name.
    registerWeaponTemplates(engine, catalog);
    WeaponRig rig;
    auto* fpsPlayer = player.getComponent<FPSPlayer>();
    // A player from createPlayerObject already has this component; one made in another way gets it
    // here.
    if (!fpsPlayer) fpsPlayer = player.addComponent<FPSPlayer>();
    auto* walker = player.addComponent<FPSRigidBodyWalker>();
    auto* input = player.addComponent<InputControl>();
    auto* sights = player.addComponent<Ironsights>();
    auto* capsule = player.addComponent<CapsuleCollider>();
    capsule->setHeight(1.8f);
    capsule->setRadius(0.4f);
    // Half the height, so the capsule spans 0 to 1.8 and the player's origin lies at the feet. The
    // camera rig at 1.65 is then 0.15 below the top.
    capsule->setCenter({0, 0.9f, 0});
    player.setLayer(layers::kPlayer);
    rig.input = input;
    addLeanNode(engine, player, *walker, *fpsPlayer);

    Object* cameraRig = engine.createObject("Camera Rig", &player);
    cameraRig->transform().setLocalPosition({0, 1.65f, 0});
    auto* cameraClips = cameraRig->addComponent<ClipPlayer>();
    for (auto& clip : makeCameraClips()) cameraClips->addClip(clip);
    // Camera clips play on the outer node and mouse look sits on the camera itself, with this node
    // between them. Separate nodes let the movements add up instead of overwriting each other's
    // transform.
    Object* bob = engine.createObject("CameraBob", cameraRig);
    Object* cameraObj = engine.createObject("Main Camera", bob);
    cameraObj->setTag("MainCamera");
    auto* camera = cameraObj->addComponent<Camera>();
    camera->nearClip = 0.03f;
    camera->fieldOfView = 62;
    // Takes the gun's layers out and leaves the rest of the mask alone. Otherwise the gun would be
    // drawn here as well as by the weapon camera.
    camera->cullingMask &= ~layers::mask({layers::kPlayer, layers::kScopeHidden});
    // Has to follow the settings above, because the weapon camera copies the field of view from
    // this one.
    rig.weaponCamera = addWeaponCamera(engine, *cameraObj, *camera);
    cameraObj->addComponent<AudioListener>();
    auto* look = cameraObj->addComponent<SmoothMouseLook>();
    auto* control = cameraObj->addComponent<CameraControl>();
    control->playerObj = &player;
    rig.camera = cameraObj;

    Object* holder = engine.createObject("Weapons", cameraObj);
    auto* inventory = holder->addComponent<PlayerWeapons>();
    inventory->playerObj = &player;
    inventory->mainCamTransform = cameraObj;
    inventory->changesnd = SoundLibrary::shared().get("ready");
    // Three separate sources let a shot, a second shot and a handling sound overlap. They sit on
    // the holder, not on the guns, because guns are switched inactive.
    AudioSource* fire = addWeaponSource(*holder);
    AudioSource* other = addWeaponSource(*holder);
    AudioSource* fire2 = addWeaponSource(*holder);
    WeaponEffects* effects = buildWeaponEffects(engine, *holder);
    // Completes the two links that buildWeaponEffects leaves open.
    effects->PlayerWeaponsComponent = inventory;
    effects->FPSWalkerComponent = walker;
    control->weaponObj = holder;
    const SoundLibrary& sounds = SoundLibrary::shared();
    sights->sightsUpSnd = sounds.get("sights.up");
    sights->sightsDownSnd = sounds.get("sights.down");
    art::ArtKit kit;
    // One muzzle puff and one barrel smoke serve all guns, so they hang on the holder instead of
    // being built once per weapon.
    ParticleSystem* muzzleSmoke = addBurst(engine, kit, *holder, "MuzzleSmoke", kMuzzleSmoke);
    ParticleSystem* barrelSmoke = addBurst(engine, kit, *holder, "BarrelSmoke", kBarrelSmoke);
    rig.holder = holder;
    rig.inventory = inventory;
    rig.effects = effects;
    Object* pivot = engine.createObject("WeaponPivot", holder);
    rig.pivotClips = pivot->addComponent<ClipPlayer>();
    for (auto& clip : makePivotClips()) rig.pivotClips->addClip(clip);
    // Nested inside the pivot, with the guns inside it in turn, so pivot and sprint clips each
    // move a node of their own and the gun takes on both.
    Object* sprintPose = engine.createObject("SprintPose", pivot);
    rig.sprintClips = sprintPose->addComponent<ClipPlayer>();
    for (auto& clip : makeSprintClips()) rig.sprintClips->addClip(clip);

    // Runs in catalogue order, which is what makes a gun's index equal to its weapon number.
    // Skipping an entry here would shift every number after it.
    for (const GunSpec& gun : catalog.weapons) {
        Object* weaponObj =
            engine.instantiate(gunTemplate(gun), Vec3(0), Quat(1, 0, 0, 0), sprintPose);
        // Grenades are held at the pistol's place, closer to the middle height, though they are
        // not pistolStyle.
        bool pistol = gun.pistolStyle() || gun.kind == "grenade";
        weaponObj->transform().setLocalPosition(pistol ? kPistolPlace : kLongGunPlace);
        auto* w = weaponObj->getComponent<WeaponBehavior>();
        w->cameraObj = cameraObj;
        w->FPSPlayerComponent = fpsPlayer;
        w->PlayerWeaponsComponent = inventory;
        w->IronsightsComponent = sights;
        w->MouseLookComponent = look;
        w->CameraControlComponent = control;
        w->FPSWalkerComponent = walker;
        w->InputComponent = input;
        w->WeaponEffectsComponent = effects;
        w->CameraAnimationComponent = cameraClips;
        w->PlayerAnimationComponent = rig.sprintClips;
        w->hitTargets = hitTargets;
        w->muzzleSmokeParticles = muzzleSmoke;
        w->barrelSmokeParticles = barrelSmoke;
        w->barrelSmokeShots = kHotBarrelShots;
        // The main source also serves as the first of the two automatic-fire sources, so only the
        // second needs an object of its own.
        w->firefx = w->autoFireAsource1 = fire;
        w->otherfx = other;
        w->autoFireAsource2 = fire2;
        // The list's size is this gun's own number only because the gun is added at the end of the
        // loop body: 0 for the first, 1 for the second. Adding it earlier would make the backup
        // pistol count as a shop gun.
        setInventoryFlags(*w, gun, static_cast<int>(rig.weapons.size()));
        weaponObj->setActive(false);
        inventory->weaponOrder.emplace_back(weaponObj);
        // A grenade goes into this list in addition to weaponOrder, not instead of it, so the
        // numbers in weaponOrder stay aligned with the catalogue.
        if (gun.kind == "grenade") inventory->grenadeOrder.emplace_back(weaponObj);
        rig.weapons.push_back(w);
    }
    return rig;
}

// Does nothing for a number outside the list or a rig without an inventory, so an empty rig is
// accepted.
void drawWeapon(WeaponRig& rig, int number) {
    if (number < 0 || number >= static_cast<int>(rig.weapons.size()) || !rig.inventory) return;
    // Grants the gun before selecting it, since shop guns start out as not owned. An empty handle
    // is skipped here, but the selection is still passed on.
    if (WeaponBehavior* w = rig.weapons[static_cast<size_t>(number)].get()) w->haveWeapon = true;
    rig.inventory->SelectWeapon(number);
}

}  // namespace velkrin::content
