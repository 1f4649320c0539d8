/*
 * Simulates a hand grenade from pin pull to burst and checks the timing, force and fuse that the
 * hold time produces. The fixture builds a grenade template, a pool that hands it out and a weapon
 * that throws from that pool, plus a second explosive as the blast's target. Each test then
 * settles, drives the fire input and steps simulated time, so the checks depend on the order of
 * those steps.
 */
#include "WeaponFixture.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "player/VornObjectPool.h"
#include "scenery/ExplosiveObject.h"
#include "scenery/GrenadeObject.h"

namespace velkrin::test {
namespace {

constexpr int kGrenadeEntry = 1;  // entry 0 is the sound emitter; 0 means a hitscan gun

/// The weapon in hand is the grenade: pulled while fire is held, thrown when it is let go.
class ThrowTest : public WeaponTest {
protected:
    ThrowTest() {
        engine.templates().add("t.grenade", [](Engine& e) {
            Object* o = e.createObject("Grenade");
            o->addComponent<SphereCollider>()->setRadius(0.05f);
            o->addComponent<Rigidbody>();
            auto* blast = o->addComponent<ExplosiveObject>();
            blast->damageDelay = 0;
            // Must name the same pool entry as the weapon's projectilePoolIndex below.
            blast->objectPoolIndex = kGrenadeEntry;
            o->addComponent<GrenadeObject>();
            return o;
        });
        pool = engine.createObject("Pool")->addComponent<VornObjectPool>();
        // Placeholder that pushes the grenade to index 1; without it kGrenadeEntry would point
        // past the end.
        pool->objRegistry.push_back({"", 0, 0, false, {}});
        pool->objRegistry.push_back({"t.grenade", 2, 0, false, {}});
        weapon->IsGarnade = weapon->fireOnRelease = weapon->pullProjectileForce = true;
        weapon->doReload = false;
        weapon->ammo = 3;
        weapon->fireRate = 1;
        weapon->projectilePoolIndex = kGrenadeEntry;
        weapon->projectileForce = 7;
        weapon->minimumProjForce = 2;
        auto* fx = engine.createObject("Effects")->addComponent<WeaponEffects>();
        fx->explosion = engine.createObject("Explosion");
        weapon->WeaponEffectsComponent = fx;
        // Another explosive in the blast goes off with it.
        victim = box({0, 1.6f, 3}, {1, 2, 0.4f})->addComponent<ExplosiveObject>();
        victim->hitPoints = 1;
    }
    // Unchecked indexing: valid only once the pool has filled pooledObjs, which starts out empty.
    Object* grenade() const { return pool->objRegistry[kGrenadeEntry].pooledObjs[0].get(); }

    VornObjectPool* pool = nullptr;
    ExplosiveObject* victim = nullptr;
};

TEST_F(ThrowTest, HoldingLongerThrowsHarderWithAShorterFuse) {
    settle();
    input->fireHold = true;
    seconds(1.5);
    EXPECT_NEAR(weapon->fireHoldMult, 0.5f, 0.02f);
    EXPECT_EQ(weapon->ammo, 3) << "nothing leaves while the pin is pulled";
    input->fireHold = false;
    seconds(0.4);
    EXPECT_FALSE(grenade()->activeSelf()) << "the throw takes releaseTime";
    seconds(0.2);
    ASSERT_TRUE(grenade()->activeSelf());
    EXPECT_EQ(weapon->ammo, 2);
    // Half charge gives 2 * 0.5 + 0.2 = 1.2 seconds.
    EXPECT_NEAR(weapon->lastFuse, 2 * (1 - 0.5f) + 0.2f, 0.05f);
    // Impulse 7 * 0.5 + 2 = 5.5 over 0.6 kg is about 9.2 m/s; the 0.8 factor accepts anything
    // above about 7.3.
    EXPECT_GT(grenade()->getComponent<Rigidbody>()->velocity().z,
              (7 * 0.5f + 2) / 0.6f * 0.8f);  // a 0.6 kg grenade
    EXPECT_EQ(weapon->fireHoldMult, 0);
    // Outlasts the 1.2 second fuse.
    seconds(1.3);
    EXPECT_FALSE(grenade()->activeSelf()) << "burst and back in the pool";
    EXPECT_TRUE(victim->detonated);
}

TEST_F(ThrowTest, ATapStillWaitsForThePullAndThrowsWithTheLongestFuse) {
    settle();
    input->fireHold = true;
    frames(1);
    input->fireHold = false;
    seconds(0.45);
    EXPECT_TRUE(weapon->fireOnReleaseState) << "released only once the pin is out";
    seconds(1.2);
    EXPECT_EQ(weapon->ammo, 2);
    // With almost no charge the fuse is 2 * (1 - 0) + 0.2 = 2.2 seconds.
    EXPECT_NEAR(weapon->lastFuse, 2.2f, 0.05f);
}

}  // namespace
}  // namespace velkrin::test
