/*
 * Checks what the effects component does with a hit: the volume and sound, the impact object moved
 * to the point, the decal taken from the pool, and the release of an ejected shell. The fixture
 * registers small templates, builds a pool over them and wires the effects to the weapon. The
 * tests then read the pool's own entries to learn what was handed out, so they depend on the order
 * in which those entries were added.
 */
#include <string>

#include "WeaponFixture.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "player/FadeOutDecals.h"
#include "player/ShellEjection.h"
#include "player/TempAudioTimer.h"
#include "player/VornObjectPool.h"

namespace velkrin::test {
namespace {

// Indices into the pool's objRegistry. They must match the order in which the constructor pushes
// the templates, or a test would read the counter of another kind.
constexpr int kSound = 0, kDirtMark = 1, kGlassMark = 2, kShell = 3;

/// Weapon effects with a pool of sounds, two decal kinds and shells.
class EffectsTest : public WeaponTest {
protected:
    EffectsTest() {
        engine.templates().add("t.sound", [](Engine& e) {
            Object* o = e.createObject("Sound");
            o->addComponent<AudioSource>()->playOnAwake = false;
            o->addComponent<TempAudioTimer>();
            return o;
        });
        for (const char* name : {"t.dirt", "t.glass"})
            engine.templates().add(name, [](Engine& e) {
                Object* holder = e.createObject("Holder");
                Object* decal = e.createObject("Decal", holder);
                // A new Material for each decal, so that fading one does not change the alpha of
                // the others. The renderer sits on a child of the pooled holder, which is why the
                // twenty-second test reaches it through child(0).
                decal->addComponent<MeshRenderer>(nullptr, std::make_shared<Material>());
                decal->addComponent<FadeOutDecals>();
                return holder;
            });
        engine.templates().add("t.shell", [](Engine& e) {
            Object* o = e.createObject("Shell");
            o->addComponent<BoxCollider>()->setSize(Vec3(0.02f));
            o->addComponent<Rigidbody>()->setUseGravity(false);
            o->addComponent<ShellEjection>();
            return o;
        });
        pool = engine.createObject("Pool")->addComponent<VornObjectPool>();
        for (const char* name : {"t.sound", "t.dirt", "t.glass", "t.shell"})
            pool->objRegistry.push_back({name, 4, 0, false, {}});
        effects = engine.createObject("Effects")->addComponent<WeaponEffects>();
        effects->PlayerWeaponsComponent = inventory;
        effects->FPSWalkerComponent = walker;
        // Loops over the addresses of the fields, because each one is assigned an Impact object of
        // its own with a Sparks child.
        for (auto* impact : {&effects->metalImpact, &effects->dirtImpact, &effects->fleshImpact}) {
            *impact = engine.createObject("Impact");
            Object* sparks = engine.createObject("Sparks", impact->get());
            sparks->addComponent<ParticleSystem>()->playOnAwake = false;
        }
        effects->dirtMarksID = {kDirtMark};
        effects->glassMarksID = {kGlassMark};
        defaultSound = clip("default");
        effects->defaultImpactSounds = {defaultSound};
        effects->metalImpactSounds = {clip("metal")};
        weapon->WeaponEffectsComponent = effects;
        // The setting is static and outlives a test, so it is set here and not taken from whatever
        // ran before.
        PlayerPref::IsSoundOn = true;
        // The frame comes after the wiring, so this step already sees the pool, the sounds and the
        // references.
        frames(1);
    }
    static ClipRef clip(const std::string& name) {
        // 4800 zero samples at 48000 per second: a silent clip of 0.1 s.
        return std::make_shared<AudioClip>(name, 1, 48000, std::vector<float>(4800));
    }
    // The frame before the cast lets a box created just now reach the physics world. The ray
    // starts at height 1.6 and looks 20 ahead along z, so targets have to stand on that line.
    RaycastHit hitOn(Object* o) {
        frames(1);
        auto hit = physics->raycast(Vec3(0, 1.6f, 0), math::kForward, 20);
        EXPECT_TRUE(hit && hit->object == o);
        return *hit;
    }
    // nextActive serves in two ways: as a count of the objects taken so far and, in the shell
    // test, as the index of the object the next shot will use.
    int handedOut(int entry) const { return pool->objRegistry[entry].nextActive; }

    VornObjectPool* pool = nullptr;
    WeaponEffects* effects = nullptr;
    ClipRef defaultSound;
};

TEST_F(EffectsTest, ImpactVolumeFollowsTheKindOfShot) {
    struct Case {
        const char* shot;
        int pellets;
        bool semi, melee, npc;
        float volume;
    };
    Object* wall = box({0, 1.6f, 5}, {4, 4, 0.2f});
    RaycastHit hit = hitOn(wall);
    // Eight pellets give 0.2 even with semi on, while a single semi shot gives 1, so the pellet
    // count decides first. The melee and enemy rows differ from the plain rifle at 0.8 by one flag
    // each, so that flag alone raises them to 1.
    for (Case c :
         {Case{"shotgun", 8, true, false, false, 0.2f}, Case{"rifle", 1, false, false, false, 0.8f},
          Case{"semi rifle", 1, true, false, false, 1}, Case{"melee", 1, false, true, false, 1},
          Case{"enemy", 1, false, false, true, 1}}) {
        weapon->projectileCount = c.pellets;
        weapon->semiAuto = c.semi;
        effects->ImpactEffects(hit.collider, hit.point, c.npc, c.melee, hit.normal);
        EXPECT_FLOAT_EQ(effects->hitVolumeAmt, c.volume) << c.shot;
    }
}

TEST_F(EffectsTest, AnUntaggedWallGetsMetalSparksTheDefaultSoundAndADirtHole) {
    Object* wall = box({0, 1.6f, 5}, {4, 4, 0.2f});
    RaycastHit hit = hitOn(wall);
    // Sounds are compared with the count before the impact, so earlier ones do not matter. The
    // dirt marks are compared with 1 outright, as this test has taken none before.
    int sounds = handedOut(kSound);
    effects->ImpactEffects(hit.collider, hit.point, false, false, hit.normal);
    effects->BulletMarks(hit, false);
    EXPECT_EQ(effects->impactObj.get(), effects->metalImpact.get());
    EXPECT_EQ(effects->metalImpact->transform().position(), hit.point);
    EXPECT_EQ(effects->hitSound, defaultSound);
    EXPECT_EQ(handedOut(kSound), sounds + 1);
    EXPECT_EQ(effects->markObjID, kDirtMark);
    EXPECT_EQ(handedOut(kDirtMark), 1);
}

TEST_F(EffectsTest, CharactersWaterAndMarkedObjectsTakeNoHole) {
    struct Case {
        int layer;
        const char* tag;
    };
    // Layers 13 and 9 refuse a hole even when untagged. The other rows are on layer 0, where the
    // "Wood" door of the next test does take one, so there the tag decides.
    for (Case c : {Case{13, "Untagged"}, Case{9, "Untagged"}, Case{0, "Water"}, Case{0, "Flesh"},
                   Case{0, "Usable"}, Case{0, "PickUp"}, Case{0, "NoHitMark"}}) {
        Object* o = box({0, 1.6f, 5}, {4, 4, 0.2f}, c.layer, c.tag);
        effects->BulletMarks(hitOn(o), false);
        EXPECT_EQ(handedOut(kDirtMark), 0) << c.layer << " " << c.tag;
        // Each box stands in the same place, so the old one must be gone before the next ray is
        // cast.
        engine.destroyImmediate(o);
    }
}

TEST_F(EffectsTest, AHoleRidesOnAMovingObjectAndLeavesAfterTwentySeconds) {
    Object* door = box({0, 1.6f, 5}, {4, 4, 0.2f}, 0, "Wood");
    // Sends wood hits to the dirt entry, so the decal is found as its first pooled object.
    effects->woodMarksID = {kDirtMark};
    effects->BulletMarks(hitOn(door), false);
    Object* holder = pool->objRegistry[kDirtMark].pooledObjs[0].get();
    auto* renderer = holder->child(0)->getComponent<MeshRenderer>();
    Vec3 before = holder->transform().position();
    door->transform().setPosition({2, 1.6f, 5});
    EXPECT_NEAR(holder->transform().position().x, before.x + 2, 1e-4f);
    // The waits add up. At 9.9 s the mark is opaque, at 10.5 s about half faded and at 11.1 s its
    // alpha is 0, so the fade takes about a second from 10 s on. The holder stays active, though
    // invisible, until it is back under the pool at 20.1 s.
    seconds(9.9);
    EXPECT_FLOAT_EQ(renderer->material().color.a, 1);
    seconds(0.6);
    EXPECT_NEAR(renderer->material().color.a, 0.5f, 0.1f);
    seconds(0.6);
    EXPECT_FLOAT_EQ(renderer->material().color.a, 0);
    EXPECT_TRUE(holder->activeSelf());
    seconds(9);
    EXPECT_FALSE(holder->activeSelf());
    EXPECT_EQ(holder->parent(), &pool->object());
}

TEST_F(EffectsTest, AShellRidesWithTheGunUnlessThePlayerIsSprinting) {
    struct Case {
        const char* state;
        double rides;
    };
    Object* eject = engine.createObject("Eject", weaponObj);
    weapon->shellEjectPosition = eject;
    weapon->spawnShell = true;
    weapon->shellRBPoolIndex = kShell;
    weapon->semiAuto = true;
    settle();
    for (Case c : {Case{"walking", 0.5}, Case{"sprinting", 0}, Case{"bullet time", 0.2}}) {
        walker->sprintActive = std::string(c.state) == "sprinting";
        player->bulletTimeActive = std::string(c.state) == "bullet time";
        // Read before the shot, since the shot takes the object at this index and moves the
        // counter on.
        int next = handedOut(kShell);
        input->fireHold = true;
        frames(1);
        input->fireHold = false;
        Object* shell = pool->objRegistry[kShell].pooledObjs[next].get();
        auto* ejection = shell->getComponent<ShellEjection>();
        // A value of -1 means not yet released. The shell is looked at before each step, so one
        // that is free from the start measures close to 0. The tolerance of 0.035 s is about one
        // frame.
        double released = -1;
        for (int i = 0; i < 30 && released < 0; ++i) {
            if (!ejection->parentState) released = now() - ejection->startTime;
            frames(1);
        }
        EXPECT_NEAR(released, c.rides, 0.035) << c.state;
        walker->sprintActive = false;
        seconds(1.5);  // sprint recovery
    }
}

}  // namespace
}  // namespace velkrin::test
