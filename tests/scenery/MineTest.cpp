/*
 * Sets off land mines by a shot, a falling rock and a neighbour's explosion, and checks how far
 * the blast reaches and what it does to the things around. Probe barrels serve as gauges: they
 * have so many hit points that they survive, and taken() reads the damage as what is missing. The
 * tests step time between the trigger and the reading, because a mine's blast and its removal come
 * with a delay.
 */
#include "ObjectiveRig.h"
#include "platform/physics/Rigidbody.h"
#include "player/WeaponHitTargets.h"
#include "scenery/AppleFall.h"
#include "scenery/BreakableObject.h"
#include "scenery/ExplosiveObject.h"
#include "scenery/MineExplosion.h"

namespace velkrin::test {
namespace {

/// A mine on open ground, with sturdy barrels about it that tell how much blast reached them.
class MineTest : public ObjectiveRigTest {
protected:
    void SetUp() override {
        ground();
        // Forty units from the mine, well out of its reach, until a test moves the player closer.
        playerObj->transform().setPosition({0, 0, -30});
        mine = place("LandMine", {0, 0.3f, 10})->getComponent<MineExplosion>();
    }
    ExplosiveObject* probe(const Vec3& at) {
        auto* x = box(at, Vec3(0.3f))->addComponent<ExplosiveObject>();
        // Far more than the 200 of one blast, so a probe does not blow up itself and add to the
        // damage being measured.
        x->hitPoints = kSturdy;
        return x;
    }
    float taken(const ExplosiveObject* p) const { return kSturdy - p->hitPoints; }
    static constexpr float kSturdy = 10000;

    MineExplosion* mine = nullptr;
};

TEST_F(MineTest, ItSettlesOnTheGroundAndAShotSetsItOffWithFullDamageAtAnyDistance) {
    // The probes stand about 0.5, 1.35 and 2.6 units from the mine along the ground: two inside
    // the blast, one outside.
    ExplosiveObject* near = probe({0.3f, 0.15f, 10.4f});
    ExplosiveObject* far = probe({1.35f, 0.15f, 10});
    ExplosiveObject* outside = probe({2.6f, 0.15f, 10});
    playerObj->addComponent<BoxCollider>()->setSize({0.8f, 1.8f, 0.8f});
    playerObj->transform().setPosition({-1.45f, 0.9f, 10});
    frames(1);
    EXPECT_NEAR(mine->transform().position().y, 0, 1e-3f) << "aligned to the ground";
    WeaponHitTargets targets;
    content::addObjectiveHitTargets(targets);
    EXPECT_TRUE(targets.dispatch({mine->object(), 10, {0, 0, 1}, Vec3(0), nullptr}));
    EXPECT_TRUE(mine->detonated);
    seconds(0.4);
    EXPECT_EQ(taken(near), 200);
    EXPECT_EQ(taken(far), 200) << "no fall-off with distance";
    EXPECT_EQ(taken(outside), 0) << "beyond one and a half times its trigger's radius";
    EXPECT_LE(player->hitPoints, 0) << "the player takes the full blast too";
    seconds(0.5);
    EXPECT_EQ(engine.findIncludingInactive("LandMine"), nullptr) << "a spent mine is removed";
}

TEST_F(MineTest, SomethingSolidSteppingIntoItsSphereSetsItOffOnce) {
    ExplosiveObject* witness = probe({1, 0.15f, 10});
    // Starts two units up, so gravity carries it into the mine's sphere within the second that
    // follows. A witness reading of 400 would mean a second blast.
    Object* rock = box({0, 2, 10.3f}, Vec3(0.3f));
    rock->addComponent<Rigidbody>()->setMass(5);
    seconds(1);
    EXPECT_EQ(taken(witness), 200) << "once, after its beep";
    EXPECT_EQ(engine.findIncludingInactive("LandMine"), nullptr);
}

TEST_F(MineTest, BarrelsAndMinesSetEachOtherOffAndBreakCratesAndDropFruit) {
    auto* barrel = box({0, 0.5f, 20}, {0.6f, 0.9f, 0.6f})->addComponent<ExplosiveObject>();
    Object* crate = place("Crate", {1.2f, 0, 20});
    Object* apple = box({-1.5f, 0.5f, 20}, Vec3(0.2f));
    auto* body = apple->addComponent<Rigidbody>();
    body->setUseGravity(false);
    apple->addComponent<AppleFall>();
    auto* secondMine = place("LandMine", {0, 0, 22.5f})->getComponent<MineExplosion>();
    // It stands 3.8 units from the barrel and 1.3 from the second mine. One mine does 200, so any
    // damage above that shows that another blast reached it as well.
    ExplosiveObject* beyond = probe({0, 0.15f, 23.8f});  // near the second mine, far from the barrel
    frames(1);
    barrel->ApplyDamage(100);
    seconds(0.3);
    EXPECT_TRUE(crate->getComponent<BreakableObject>()->broken);
    EXPECT_TRUE(body->useGravity()) << "the fruit drops";
    EXPECT_TRUE(secondMine->detonated);
    seconds(0.5);
    EXPECT_GT(taken(beyond), 200) << "the mine's own blast followed the barrel's";
}

}  // namespace
}  // namespace velkrin::test
