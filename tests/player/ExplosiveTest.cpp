/*
 * Checks that damage sets barrels and grenades off and that the blast follows a moment later,
 * weaker with distance and stopped by walls. Barrels with 10000 hit points work as gauges: they
 * survive a blast, and taken() reads what they lost. `detonated` is set at once while the damage
 * arrives later, so tests check the flag straight away and let time run before they read a gauge.
 * The last two tests cover the player's armor and the grenade's mass and fuse.
 */
#include "PlayerRig.h"
#include "content/prefabs/pickups/PickupPrefabs.h"
#include "platform/physics/Rigidbody.h"
#include "player/WeaponHitTargets.h"
#include "scenery/ExplosiveObject.h"
#include "scenery/GrenadeObject.h"

namespace velkrin::test {
namespace {

/// Barrels on open ground; a sturdy barrel is a probe that tells how much blast reached it.
class ExplosiveTest : public PlayerRigTest {
protected:
    ExplosiveObject* barrel(const Vec3& at, float hitPoints = 100) {
        auto* x = box(at, {0.6f, 0.9f, 0.6f})->addComponent<ExplosiveObject>();
        x->hitPoints = hitPoints;
        return x;
    }
    // Holds just for barrels made with kSturdy hit points; one made with 100 would read 9900
    // untouched.
    float taken(const ExplosiveObject* probe) const { return kSturdy - probe->hitPoints; }
    static constexpr float kSturdy = 10000;
};

TEST_F(ExplosiveTest, TheBlastFallsOffWithDistanceAndStopsAtWalls) {
    ExplosiveObject* bomb = barrel({0, 0.5f, 20});
    ExplosiveObject* half = barrel({3.5f, 0.5f, 20}, kSturdy);
    // With 200 damage fading to nothing at 7 m, 6.97 m leaves 200 * (1 - 6.97 / 7) = 0.86, under
    // the least amount that counts.
    ExplosiveObject* edge = barrel({0, 0.5f, 26.97f}, kSturdy);
    ExplosiveObject* hidden = barrel({-3.5f, 0.5f, 20}, kSturdy);
    // The hidden probe is as far from the bomb as `half`, so without the wall it would lose about
    // 100 too.
    box({-1.5f, 1, 20}, {0.3f, 3, 3});  // a wall between the bomb and the last probe
    frames(1);
    bomb->ApplyDamage(100);
    EXPECT_TRUE(bomb->detonated);
    seconds(0.1);
    EXPECT_EQ(taken(half), 0) << "the blast waits its delay";
    seconds(0.2);
    EXPECT_NEAR(taken(half), 100, 0.5f) << "half the radius: half of 200";
    EXPECT_EQ(taken(edge), 0) << "less than 1 at the edge is nothing";
    EXPECT_EQ(taken(hidden), 0) << "behind a wall";
}

TEST_F(ExplosiveTest, ItDetonatesOnceAndSetsOffItsNeighbour) {
    ExplosiveObject* first = barrel({0, 0.5f, 20});
    ExplosiveObject* second = barrel({1.5f, 0.5f, 20});
    ExplosiveObject* probe = barrel({-2, 0.5f, 20}, kSturdy);
    frames(1);
    first->ApplyDamage(60);
    EXPECT_FALSE(first->detonated);
    first->ApplyDamage(40);
    // The barrel had 40 left, so the hit before this one spent it, and this one must not start a
    // second blast.
    first->ApplyDamage(40);
    seconds(0.3);
    EXPECT_TRUE(second->detonated) << "a chain reaction";
    float once = taken(probe);
    seconds(0.5);
    EXPECT_GT(taken(probe), once) << "the second blast also reached the probe";
    // The second barrel is 3.5 m from the probe and can add 100. A repeat of the first, 2 m away,
    // would add about 143 and break the limit.
    EXPECT_LT(taken(probe), once + 200 * (1 - 3.5f / 7) + 1) << "but the first blew only once";
    seconds(1);
    // The barrels share one name, so finding the probe, made last, means that the two before it
    // are gone.
    EXPECT_EQ(engine.find("Box"), &probe->object()) << "spent barrels are removed";
}

TEST_F(ExplosiveTest, ThePlayersShotsSetBarrelsOff) {
    WeaponHitTargets targets;
    content::addExplosiveTargets(targets);
    ExplosiveObject* target = barrel({0, 0.5f, 20});
    frames(1);
    // A hit does 60: the first leaves 40 of the barrel's 100, the second finishes it.
    WeaponHit hit{target->object(), 60, {0, 0, 1}, Vec3(0), nullptr};
    EXPECT_TRUE(targets.dispatch(hit)) << "a hit marker";
    EXPECT_FALSE(target->detonated);
    targets.dispatch(hit);
    EXPECT_TRUE(target->detonated);
}

TEST_F(ExplosiveTest, ABlastStripsThePlayersArmorButNotItsHealth) {
    playerObj->addComponent<BoxCollider>()->setSize({0.8f, 1.8f, 0.8f});
    // Three metres from the bomb the falloff still gives over 100, so full health afterwards shows
    // that the armor alone paid.
    playerObj->transform().setPosition({0, 0.9f, 17});
    ExplosiveObject* bomb = barrel({0, 0.5f, 20});
    PlayerPref::IsPickArmor = true;
    frames(1);
    bomb->ApplyDamage(100);
    seconds(0.3);
    EXPECT_FALSE(PlayerPref::IsPickArmor);
    EXPECT_EQ(player->hitPoints, 100);
}

TEST_F(ExplosiveTest, AGrenadeIsLighterInMissionsFourAndFiveAndBurstsAtTheEndOfItsFuse) {
    Object* o = box({0, 0.5f, 20}, Vec3(0.1f));
    o->setActive(false);
    auto* body = o->addComponent<Rigidbody>();
    body->setUseGravity(false);
    auto* blast = o->addComponent<ExplosiveObject>();
    auto* fuse = o->addComponent<GrenadeObject>();
    for (auto [mission, mass] : {std::pair{1, 0.6f}, {4, 0.3f}, {5, 0.3f}, {6, 0.6f}}) {
        // Set while the grenade is inactive; the mass must be right as soon as setActive(true)
        // returns, with no frame in between.
        PlayerPref::LevelNo = mission;
        o->setActive(true);
        EXPECT_FLOAT_EQ(body->mass(), mass) << "mission " << mission;
        o->setActive(false);
    }
    o->setActive(true);
    // A fuse of 1 s, so the checks at 0.9 and 1.1 s lie on either side of its end.
    fuse->Arm(1, 250);
    seconds(0.9);
    EXPECT_FALSE(blast->detonated);
    seconds(0.2);
    EXPECT_TRUE(blast->detonated);
    EXPECT_EQ(blast->explosionDamage, 250) << "the thrower's damage";
}

}  // namespace
}  // namespace velkrin::test
