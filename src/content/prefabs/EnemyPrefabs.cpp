#include "content/prefabs/EnemyPrefabs.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "content/art/ArtKit.h"
#include "content/art/Humanoid.h"
#include "content/art/HumanoidClips.h"
#include "content/prefabs/weapons/GameHitTargets.h"
#include "content/sound/SoundLibrary.h"
#include "enemies/AI.h"
#include "enemies/AI_For_Zombie.h"
#include "enemies/CharacterDamage.h"
#include "enemies/EnemyDeath.h"
#include "enemies/FacingtoCanera.h"
#include "enemies/HeadShoot.h"
#include "enemies/LocationDamage.h"
#include "enemies/NPCAttack.h"
#include "enemies/RemoveBody.h"
#include "enemies/Sample.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/minimap/MinimapMarker.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh.h"
#include "player/WeaponHitTargets.h"
#include "state/GameLayers.h"

namespace velkrin::content {
namespace {

using art::addPart;
using art::ArtKit;
namespace bones = art::bones;

constexpr const char* kFleshTag = "Flesh";
// Both are relative to the torso and pelvis, which keep the default multiplier of LocationDamage.
constexpr float kHeadMultiplier = 2.5f;
constexpr float kLimbMultiplier = 0.6f;
constexpr float kBodyMass = 20;  // kg over all bones: light enough for a hit to throw it
constexpr float kHitForce = 8;   // impulse on the bone a killing shot strikes

/// A standing habit laid over every clip on a second layer.
enum class Habit { None, ArmRaised, Limp, Hunch };

// The look number does double duty: it picks the base humanoid and also decides where the clothes
// are torn. The speed goes to the NavAgent; full enemies get their walking and running pace from
// Temper besides.
struct ZombieKind {
    int look;
    Color skin;
    float height;
    float bulk;
    Habit habit;
    float speed;
};

constexpr Color kPale{0.78f, 0.8f, 0.72f};
constexpr Color kRotting{0.5f, 0.56f, 0.38f};
constexpr Color kBruised{0.62f, 0.6f, 0.66f};
constexpr Color kBlood{0.38f, 0.04f, 0.03f};

// Simple zombies, in the order of kZombieTemplates; then the full enemies.
constexpr ZombieKind kZombies[] = {{1, kPale, 1.0f, 1.0f, Habit::Hunch, 1.0f},
                                   {4, kRotting, 0.96f, 0.92f, Habit::ArmRaised, 1.2f},
                                   {6, kBruised, 1.03f, 1.05f, Habit::Limp, 0.8f},
                                   {9, kRotting, 0.94f, 0.88f, Habit::None, 3.5f}};
// The row number is the enemy's identity: the same index picks its row here, its Temper and its
// template name, so the three tables must stay in the same order and kBrute and kSoldier must
// follow any move.
constexpr ZombieKind kEnemies[] = {{2, kRotting, 1.0f, 1.0f, Habit::Limp, 1.0f},
                                   {5, kPale, 1.1f, 1.3f, Habit::Hunch, 1.0f},
                                   {8, kBruised, 1.0f, 1.0f, Habit::ArmRaised, 1.2f}};
constexpr int kBrute = 1;    // replaced by a dead model when it dies
constexpr int kSoldier = 2;  // armed: drops its pistol as it falls

/// How a full enemy moves and strikes.
struct Temper {
    float walkSpeed;
    float runSpeed;
    // For melee kinds this is the reach of a blow; for all kinds the halting distance is worked
    // out from it.
    float shootRange;
    float shootAngle;
    float damage;
    bool melee;
};
// A rotter shambles and charges; a brute is slow and hits hard; a soldier keeps its distance
// and shoots.
constexpr Temper kTempers[] = {{0.8f, 3.4f, 1.8f, 30, 10, true},
                               {0.6f, 2.4f, 2.0f, 30, 20, true},
                               {1.2f, 4.2f, 14.0f, 6, 6, false}};
constexpr float kEyeHeight = 1.6f;
constexpr float kHaltShare = 0.6f;           // of the attack distance
constexpr float kZombieHalt = 1.0f;          // metres from the player, inside its reach
constexpr float kSpeedVariety = 0.12f;       // each copy is this much faster or slower at most
constexpr float kZombieStartDelay = 0.8f;    // at most
constexpr float kEnemyReactionDelay = 0.4f;  // at most
// Copies differ through a generator of their own, so that placing enemies leaves the game's
// random sequence (shot spread, drops) as it was.
constexpr uint64_t kVarietySeed = 1931;
// The brute's fall is drawn from a generator of its own too, so that a death leaves the game's
// sequence as it was.
constexpr uint64_t kFallSeed = 1932;

// The base look comes first because it fills the whole struct; the kind's skin, height and bulk
// then replace its own.
art::HumanoidLook lookOf(const ZombieKind& kind) {
    art::HumanoidLook look = art::HumanoidLook::zombieLook(kind.look);
    look.skin = kind.skin;
    look.height = kind.height;
    look.bulk = kind.bulk;
    return look;
}

/// One arm held out at chest height, grasping and swaying slowly over two seconds: a reach
/// for the player, never a hand over the head (that reads as waving).
void reachingArm(AnimationClip& clip) {
    // The first and last keys are equal, so the loop closes without a jump. With sway going 0, 1,
    // 0 the upper arm pitches from -70 to -62 and back, while the elbow goes from -30 to -40 and
    // back.
    const float keys[][2] = {{0, 0}, {1, 1}, {2, 0}};
    for (auto [t, sway] : keys) {
        clip.rotate(bones::kUpperArmR, t, {-70 + 8 * sway, 6 * sway, 12 + 4 * sway});
        clip.rotate(bones::kLowerArmR, t, {-30 - 10 * sway, 0, 0});
        clip.rotate(bones::kHandR, t, {-20, 0, 0});
    }
}

std::shared_ptr<AnimationClip> habitClip(Habit habit) {
    if (habit == Habit::ArmRaised) {  // its own two-second sway
        auto clip = std::make_shared<AnimationClip>("habit", 2, true);
        reachingArm(*clip);
        return clip;
    }
    // The other habits are held poses: the same angles are keyed at both ends of a one-second
    // loop, so nothing moves between them. Only the bones named here are keyed.
    auto clip = std::make_shared<AnimationClip>("habit", 1, true);
    for (float t : {0.0f, 1.0f}) switch (habit) {
            case Habit::Limp:
                clip->rotate(bones::kPelvis, t, {0, 0, 7});
                clip->rotate(bones::kLowerLegL, t, {28, 0, 0});
                clip->rotate(bones::kFootL, t, {-20, 0, 0});
                break;
            case Habit::Hunch:
                clip->rotate(bones::kTorso, t, {28, 0, -6});
                clip->rotate(bones::kHead, t, {-12, 10, 22});
                break;
            // Nothing to key: ArmRaised has returned above, and None is never requested by
            // addZombieAnimator. They are listed so that the switch names every habit.
            case Habit::ArmRaised:
            case Habit::None:
                break;
        }
    return clip;
}

/// The states enemies and zombies play, from the shared zombie clips.
Animator* addZombieAnimator(Object* body, Habit habit) {
    auto* animator = body->addComponent<Animator>();
    // Pairs of state name and clip name. The two death clips are registered under both spellings,
    // with and without the underscore, so either name can be played.
    const std::pair<const char*, const char*> kStates[] = {
        {"Idle", "idle"},      {"Walk", "walk"},       {"Run", "run"},
        {"Attack", "attack"},  {"hit", "hurt"},        {"death1", "death_1"},
        {"death2", "death_2"}, {"death_1", "death_1"}, {"death_2", "death_2"},
        {"Scream", "scream"}};
    for (auto [state, clip] : kStates) animator->addState(state, art::makeHumanoidClip(clip, true));
    animator->defaultState = "Idle";
    // The habit runs on layer 1 while the states above play on the base layer. A limp gets weight
    // 0.7 so that some of the walk's own leg movement still shows; the other habits apply in full.
    // The state has to be added before it can be played.
    if (habit != Habit::None) {
        animator->addState("Habit", habitClip(habit), 1);
        animator->setLayerWeight(1, habit == Habit::Limp ? 0.7f : 1.0f);
        animator->play("Habit", 1);
    }
    return animator;
}

/// Rips and stains: dark holes in the shirt, blood down the front and round the mouth, a
/// sleeve torn off.
void tearClothes(Engine& e, ArtKit& kit, Object* body, int variant, const Color& skin) {
    auto box = kit.mesh("box");
    auto cloth = kit.material("cloth");
    Object* torso = body->find(std::string(bones::kPelvis) + "/" + bones::kTorso);
    Object* head = torso->find(bones::kHead);
    // Moves the tears sideways or up by a third of the variants: look 6 gives -0.04, look 4 gives
    // 0 and look 5 gives 0.04.
    float shift = 0.04f * float(variant % 3) - 0.04f;
    addPart(e, torso, "Tear", box, cloth, {0.08f + shift, 0.34f, 0.125f}, {0.12f, 0.16f, 0.01f},
            {0.08f, 0.06f, 0.05f}, {0, 0, 18});
    addPart(e, torso, "Tear", box, cloth, {-0.1f, 0.12f - shift, 0.125f}, {0.15f, 0.07f, 0.01f},
            {0.1f, 0.07f, 0.06f}, {0, 0, -12});
    addPart(e, torso, "Tear", box, cloth, {0.05f, 0.2f, -0.125f}, {0.18f, 0.1f, 0.01f},
            {0.09f, 0.07f, 0.06f}, {0, 0, 25});
    // Blood sits at z 0.126, a millimetre in front of the tears at 0.125, so the two do not
    // flicker where they overlap.
    addPart(e, torso, "Blood", box, cloth, {-0.02f, 0.4f, 0.126f}, {0.2f, 0.14f, 0.01f}, kBlood,
            {0, 0, 6});
    addPart(e, torso, "Blood", box, cloth, {0.12f, 0.05f, 0.126f}, {0.07f, 0.2f, 0.01f}, kBlood);
    if (head)
        addPart(e, head, "Blood", box, cloth, {0, 0.04f, 0.126f}, {0.1f, 0.05f, 0.01f}, kBlood);
    // Bares one arm by tinting its sleeve mesh with the skin colour: even looks lose the left
    // sleeve, odd ones the right. If the node or its renderer is not there, the sleeve stays as it
    // is.
    const char* sleeve =
        variant % 2 == 0 ? "UpperArm_L/UpperArm_LMesh" : "UpperArm_R/UpperArm_RMesh";
    if (Object* arm = torso->find(sleeve))
        if (auto* r = arm->getComponent<MeshRenderer>()) r->setTint(skin);
}

// The tears depend only on the kind, so two bodies built from one kind match exactly. The brute's
// dead model relies on this.
Object* zombieBody(Engine& e, ArtKit& kit, const ZombieKind& kind, const std::string& name,
                   Object* parent = nullptr) {
    art::HumanoidLook look = lookOf(kind);
    Object* body = art::buildHumanoid(e, kit, look, name, parent);
    tearClothes(e, kit, body, kind.look, look.skin);
    return body;
}

// Layer and tag are set together on every part that can be hit, for simple zombies and ragdoll
// bones alike.
void markFlesh(Object* part) {
    part->setLayer(layers::kBodyPart);
    part->setTag(kFleshTag);
}

// A factor between 0.88 and 1.12. Each call takes a number from the shared generator, so adding,
// removing or reordering calls changes the copies made afterwards.
float varied(Random& variety) {
    return variety.range(1 - kSpeedVariety, 1 + kSpeedVariety);
}

// The acceleration is left at the agent's default; haltingDistance reads it back from there.
NavAgent* addAgent(Object* root, float speed) {
    auto* agent = root->addComponent<NavAgent>();
    agent->setSpeed(speed);
    agent->setRadius(0.35f);
    agent->setHeight(1.8f);
    return agent;
}

AudioSource* addVoice(Object* root) {
    auto* source = root->addComponent<AudioSource>();
    source->spatialBlend = 1;
    source->maxDistance = 25;
    source->playOnAwake = false;
    return source;
}

/// Where a walker of `reach` begins to halt so that, braking from `speed` with the agent's
/// acceleration, it comes to rest about `rest` from the player: within reach, but out of the
/// player's face, its head never filling the camera.
float haltingDistance(const NavAgent& agent, float rest, float speed, float reach) {
    // Braking from speed v at acceleration a takes v * v / (2a). With v 3.4 and, say, a 8 that is
    // about 0.72 m; added to a rest of 1.08 it makes 1.80, but a reach of 1.8 caps the result at
    // 1.62. The cap keeps a fast walker from starting to halt beyond its own reach.
    return std::min(rest + speed * speed / (2 * agent.acceleration()), 0.9f * reach);
}

Object* buildZombie(Engine& e, ArtKit& kit, Random& variety, const ZombieKind& kind,
                    const char* name) {
    Object* body = zombieBody(e, kit, kind, name);
    markFlesh(body);
    auto* animator = addZombieAnimator(body, kind.habit);
    auto* capsule =
        body->addComponent<CapsuleCollider>();  // up to the shoulders: the head is its own
    capsule->setRadius(0.28f);
    capsule->setHeight(1.45f);
    // Half of the height 1.45, so the capsule stands on the ground at the body's origin.
    capsule->setCenter({0, 0.725f, 0});
    Object* head =
        body->find(std::string(bones::kPelvis) + "/" + bones::kTorso + "/" + bones::kHead);
    // The head is marked apart from the body because it has a collider of its own, which lets a
    // hit there be told from one on the capsule.
    markFlesh(head);
    auto* skull = head->addComponent<SphereCollider>();
    skull->setRadius(0.15f);
    skull->setCenter({0, 0.13f, 0.01f});
    head->addComponent<HeadShoot>();
    head->addComponent<Sample>();
    addVoice(body);
    auto* zombie = body->addComponent<AI_For_Zombie>();
    zombie->anim = animator;
    // The speed is varied before the halting distance is computed, since that depends on the final
    // speed: a faster copy has to begin braking earlier. The fast kind at 3.5 ends up between 3.08
    // and 3.92.
    zombie->nav = addAgent(body, kind.speed * varied(variety));
    zombie->nav->setStoppingDistance(
        haltingDistance(*zombie->nav, kZombieHalt, zombie->nav->speed(), AI_For_Zombie::kReach));
    // Spreads out the starts, so zombies placed together do not all set off in the same instant.
    zombie->startDelay = variety.range(0.0f, kZombieStartDelay);
    const SoundLibrary& sounds = SoundLibrary::shared();
    zombie->acHurt = sounds.get("zombie.hurt");
    zombie->acDeath = sounds.get("zombie.death");
    return body;
}

/// A red bar floating over the head, turned to the camera, shrinking with the health, with
/// the health in figures above it.
void addHealthBar(Engine& e, ArtKit& kit, Object* root, float height) {
    Object* bar = e.createObject("powerbar", root);
    bar->transform().setLocalPosition({0, height, 0});
    Object* red = e.createObject("redbar", bar);
    addPart(e, red, "Fill", kit.mesh("box"), kit.material("plain"), Vec3(0), {0.07f, 0.01f, 0.7f},
            {0.85f, 0.08f, 0.06f});
    // The figures hang from the bar, not from the red part, so scaling the red part leaves their
    // size alone. FacingtoCanera sits on the red part and reaches them through textNode.
    Object* figures = e.createObject("Text", bar);
    figures->transform().setLocalPosition({0, 0.14f, 0});
    auto* label = figures->addComponent<TextMesh>();
    label->setCharacterSize(0.16f);
    label->setColor({1, 0.92f, 0.88f});
    red->addComponent<FacingtoCanera>()->textNode = figures;
}

// Used for both the gun in the soldier's hand and the pickup, so the one that drops looks like the
// one it held.
void addPistol(Engine& e, ArtKit& kit, Object* parent) {
    auto metal = kit.material("metal");
    Color gunmetal{0.16f, 0.16f, 0.17f};
    addPart(e, parent, "Slide", kit.mesh("box"), metal, {0, 0.02f, 0.06f}, {0.04f, 0.05f, 0.2f},
            gunmetal);
    addPart(e, parent, "Grip", kit.mesh("box"), metal, {0, -0.04f, 0}, {0.035f, 0.1f, 0.05f},
            gunmetal, {-15, 0, 0});
}

Object* buildGunPickup(Engine& e, ArtKit& kit) {
    Object* gun = e.createObject(kEnemyGunPickup);
    addPistol(e, kit, gun);
    gun->setTag("Usable");
    // One box stands in for slide and grip together; with the rigid body it lets the gun fall and
    // come to rest.
    auto* box = gun->addComponent<BoxCollider>();
    box->setSize({0.05f, 0.14f, 0.22f});
    box->setCenter({0, 0, 0.04f});
    gun->addComponent<Rigidbody>()->setMass(1);
    return gun;
}

Object* buildRemovalPuff(Engine& e, ArtKit& kit) {
    Object* puff = e.createObject(kBodyRemovalPuff);
    puff->transform().setLocalEulerAngles({-90, 0, 0});
    auto* ps = puff->addComponent<ParticleSystem>();
    ps->material = kit.material("smoke");
    // No looping and no steady emission: the 24 particles of the burst are the whole effect,
    // fading from alpha 0.7 to 0.
    ps->looping = false;
    ps->emissionRate = 0;
    ps->burstCount = 24;
    ps->lifetime = {0.8f, 1.6f};
    ps->speed = {0.4f, 1.2f};
    ps->size = {0.3f, 0.6f};
    ps->sizeAtEnd = 2.5f;
    ps->colorAtStart = {0.35f, 0.1f, 0.08f, 0.7f};
    ps->colorAtEnd = {0.3f, 0.28f, 0.26f, 0};
    ps->coneAngle = 70;
    ps->shapeRadius = 0.4f;
    return puff;
}

/// Bones for the ragdoll; each bone's node is also a body zone of the enemy.
Ragdoll* addBones(Object* model, bool physical) {
    // Mass and mode are set before build(), and the bones are marked after it, once the bodies
    // exist. Entries of bodies() can be null and are skipped. Living enemies pass false, leaving
    // the bones to the animator; the dead model passes true.
    auto* ragdoll = model->addComponent<Ragdoll>();
    ragdoll->setTotalMass(kBodyMass);
    ragdoll->setPhysical(physical);
    ragdoll->build();
    for (auto& bone : ragdoll->bodies())
        if (bone) markFlesh(&bone->object());
    return ragdoll;
}

// Puts a hit zone on each bone and points it at the one AI, so a hit on any limb reaches the same
// enemy. The bone's node name decides the zone: the head gets its label, multiplier and sound, the
// torso and pelvis keep the defaults, and whatever is left counts as a limb. Renaming a bone would
// quietly turn it into a limb.
void addZones(Ragdoll& ragdoll, AI& ai, const ClipRef& headSound) {
    for (auto& bone : ragdoll.bodies()) {
        if (!bone) continue;
        Object& node = bone->object();
        auto* zone = node.addComponent<LocationDamage>();
        zone->AIComponent = &ai;
        const std::string& name = node.name();
        if (name == bones::kHead) {
            zone->ShotArea = "HeadShot";
            zone->damageMultiplier = kHeadMultiplier;
            zone->headShot = headSound;
        } else if (name != bones::kTorso && name != bones::kPelvis) {
            zone->damageMultiplier = kLimbMultiplier;
        }
    }
}

void setTemper(Random& variety, AI& ai, const Temper& temper, float height) {
    const SoundLibrary& sounds = SoundLibrary::shared();
    // Drawn once and used for both speeds, so a copy that walks faster also runs faster in
    // proportion: a pace of 1.1 turns the rotter's 0.8 and 3.4 into 0.88 and 3.74.
    float pace = varied(variety);
    ai.useMecanim = true;
    ai.walkSpeed = temper.walkSpeed * pace;
    ai.runSpeed = temper.runSpeed * pace;
    ai.shootRange = temper.shootRange;
    ai.shootAngle = temper.shootAngle;
    ai.eyeHeight = kEyeHeight * height;
    ai.reactionDelay = variety.range(0.0f, kEnemyReactionDelay);
    ai.walkStepTime = 0.75f;
    ai.runStepTime = 0.31f;
    // These append to the lists, so running this twice on one AI would double its sounds.
    for (int i = 1; i <= 3; ++i) {
        ai.tauntSnds.push_back(sounds.get("zombie.groan." + std::to_string(i)));
        ai.footSteps.push_back(sounds.get("step.dirt." + std::to_string(i)));
    }
    ai.alertSnds = {sounds.get("zombie.scream")};
}

void addAttack(Object& root, const Temper& temper, bool armed) {
    const SoundLibrary& sounds = SoundLibrary::shared();
    auto* attack = root.addComponent<NPCAttack>();
    attack->damage = temper.damage;
    attack->isMeleeAttack = temper.melee;
    attack->firesnd = sounds.get(armed ? "shot.pistol" : "zombie.attack");
    // Made when the first attack is added and then shared by every enemy; the pointer is to const,
    // so no enemy can alter it for the others.
    static const std::shared_ptr<const WeaponHitTargets> targets = makeGameHitTargets();
    attack->hitTargets = targets;
    // Biters keep the default firing values of NPCAttack; only an armed enemy gets its own rate
    // and bursts.
    if (!armed) return;
    attack->fireRate = 0.3f;
    attack->burstShots = 1;
    attack->randomShots = 2;
}

// Assembles a full enemy in an order set by its pointers: the model and ragdoll come before the
// AI, and the AI before the zones that report to it. The index must be a valid row of both
// kEnemies and kTempers.
Object* buildEnemy(Engine& e, ArtKit& kit, Random& variety, int index, const char* name) {
    const ZombieKind& kind = kEnemies[index];
    const SoundLibrary& sounds = SoundLibrary::shared();
    Object* root = e.createObject(name);
    addVoice(root);
    Object* model = zombieBody(e, kit, kind, "Model", root);
    auto* animator = addZombieAnimator(model, kind.habit);
    Ragdoll* ragdoll = addBones(model, false);
    NavAgent* agent = addAgent(root, kind.speed);

    auto* ai = root->addComponent<AI>();
    ai->objectWithAnims = model;
    ai->AnimatorComponent = animator;
    ai->factionNum = 2;
    setTemper(variety, *ai, kTempers[index], kind.height);
    // It halts short of where it walks: a biter within reach of the player, not inside them.
    const float reach = kTempers[index].shootRange;
    // Has to follow setTemper, which sets runSpeed. The run is used because it needs the longest
    // braking. A soldier with reach 14 wants to rest at 8.4; running at 4.2 with, say,
    // acceleration 8 it starts to halt at about 9.5, well under the cap of 12.6.
    agent->setStoppingDistance(haltingDistance(*agent, kHaltShare * reach, ai->runSpeed, reach));
    addAttack(*root, kTempers[index], index == kSoldier);
    addZones(*ragdoll, *ai, sounds.get("impact.flesh"));

    auto* damage = root->addComponent<CharacterDamage>();
    damage->hitPoints = index == kBrute ? 200.0f : 100.0f;
    damage->dieSound = sounds.get("zombie.death");
    damage->attackForce = kHitForce;
    damage->removeBody = true;
    damage->IsUseRandomAnimation = index == 0;
    // The brute skips its own ragdoll and names a template to take its place, so kEnemyDeadBody
    // must be registered in the same engine.
    if (index == kBrute) {
        damage->DoNotUsetRegdoll = true;
        damage->deadReplacement = kEnemyDeadBody;
    }
    auto* removal = root->addComponent<RemoveBody>();
    removal->DeathParticle = kBodyRemovalPuff;
    // The pelvis is a ragdoll bone and moves with the fallen body, while the root can stay where
    // the enemy died.
    removal->particleposition = model->find(bones::kPelvis);
    if (index == kSoldier) {
        Object* hand = model->find("Pelvis/Torso/UpperArm_R/LowerArm_R/Hand_R");
        // A child of the hand, so it follows the arm through every clip. CharacterDamage gets both
        // this object and the name of the pickup template that matches it.
        Object* gun = e.createObject("Gun", hand);
        gun->transform().setLocalPosition({0, -0.1f, 0.03f});
        addPistol(e, kit, gun);
        damage->gunObj = gun;
        damage->gunItem = kEnemyGunPickup;
        damage->gunStayTime = 20;
    }
    // Scaled with the body so that the bar clears taller heads: 2.05 for height 1, about 2.26 for
    // the brute.
    addHealthBar(e, kit, root, 2.05f * kind.height);
    Object* icon = e.createObject("MMIcon", root);
    damage->MMIcon = icon->addComponent<MinimapMarker>();
    return root;
}

/// The brute's dead model: the same body, posed like the living brute, falling on its face or
/// its back by animation (the brute never goes limp).
Object* buildDeadBody(Engine& e, ArtKit& kit, const std::shared_ptr<Random>& falls) {
    Object* root = e.createObject(kEnemyDeadBody);
    Object* model = zombieBody(e, kit, kEnemies[kBrute], "Model", root);
    // The falling bones touch what they fall on, as a limp body's would: a mine goes off.
    for (auto& bone : addBones(model, false)->bodies())
        if (bone) bone->setQueryOnlyWhileKinematic(false);
    auto* animator = model->addComponent<Animator>();
    animator->addState("Die forward", art::makeHumanoidClip("death_2", true));
    animator->addState("Die backwards", art::makeHumanoidClip("death_1", true));
    auto* fall = root->addComponent<EnemyDeath>();
    fall->anim = animator;
    fall->falls = falls;
    auto* removal = root->addComponent<RemoveBody>();
    removal->DeathParticle = kBodyRemovalPuff;
    removal->particleposition = model->find(bones::kPelvis);
    removal->setEnabled(false);  // the dying enemy enables it with its own delay
    return root;
}

}  // namespace

void registerEnemyPrefabs(Engine& engine) {
    auto kit = std::make_shared<ArtKit>();
    auto variety = std::make_shared<Random>(kVarietySeed);
    Templates& templates = engine.templates();
    for (size_t i = 0; i < kZombieTemplates.size(); ++i) {
        const char* name = kZombieTemplates[i];
        templates.add(name, [kit, variety, i, name](Engine& e) {
            return buildZombie(e, *kit, *variety, kZombies[i], name);
        });
    }
    for (size_t i = 0; i < kEnemyTemplates.size(); ++i) {
        const char* name = kEnemyTemplates[i];
        templates.add(name, [kit, variety, i, name](Engine& e) {
            return buildEnemy(e, *kit, *variety, int(i), name);
        });
    }
    auto falls = std::make_shared<Random>(kFallSeed);
    templates.add(kEnemyDeadBody,
                  [kit, falls](Engine& e) { return buildDeadBody(e, *kit, falls); });
    templates.add(kEnemyGunPickup, [kit](Engine& e) { return buildGunPickup(e, *kit); });
    templates.add(kBodyRemovalPuff, [kit](Engine& e) { return buildRemovalPuff(e, *kit); });
}

}  // namespace velkrin::content
