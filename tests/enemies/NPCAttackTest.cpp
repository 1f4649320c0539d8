#include <gtest/gtest.h>

#include "AiFixture.h"
#include "scenery/ExplosiveObject.h"
#include "state/PlayerPref.h"

namespace velkrin {
namespace {

/// A biter whose own thinking is switched off, so that each test aims and fires it by hand.
class NPCAttackTest : public test::AiFixture {
protected:
    NPCAttack* biterAt(float distance) {
        ai = place(kBiter, kPlayerSpot + Vec3(0, 0, distance), 180,
                   [](AI& a) { a.standWatch = true; });
        ai->stopAllRoutines();
        ai->target = player;
        ai->targetEyeHeight = ai->playerAimHeight();
        ai->lastVisibleTargetPosition = chest();
        return ai->NPCAttackComponent.get();
    }
    Vec3 chest() const { return kPlayerSpot + Vec3(0, 1.35f, 0); }
    AI* ai = nullptr;
};

TEST_F(NPCAttackTest, AHitTakesTenToTenAndAHalfAndAWallStopsTheNext) {
    NPCAttack* attack = biterAt(1.6f);
    ASSERT_NE(attack, nullptr);
    EXPECT_TRUE(attack->isMeleeAttack);
    attack->Fire();
    EXPECT_GE(fps->hitPoints, 89.5f);
    EXPECT_LE(fps->hitPoints, 90.0f);
    EXPECT_TRUE(attack->hitObject);

    wall(kPlayerSpot + Vec3(0, 1.5f, 0.8f), {3, 3, 0.1f});
    float before = fps->hitPoints;
    run(0.2);  // past fireRate
    attack->Fire();
    EXPECT_FLOAT_EQ(fps->hitPoints, before);
    EXPECT_TRUE(attack->hitObject) << "the wall took the blow";
}

TEST_F(NPCAttackTest, CloseShotsAimExactlyAndFarOnesWander) {
    NPCAttack* close = biterAt(2);
    close->FireOneShot();
    EXPECT_EQ(close->targetPos, chest());
    engine->destroy(&ai->object());
    frames(1);

    NPCAttack* far = biterAt(10);
    bool wandered = false;
    for (int shot = 0; shot < 20; ++shot) {
        far->FireOneShot();
        Vec3 off = far->targetPos - chest();
        for (int axis = 0; axis < 3; ++axis) EXPECT_LE(std::abs(off[axis]), far->inaccuracy);
        wandered |= glm::length(off) > 0.01f;
    }
    EXPECT_TRUE(wandered);
}

TEST_F(NPCAttackTest, ABurstGoesOnWhileTheTargetStaysValid) {
    NPCAttack* attack = biterAt(1.6f);
    attack->burstShots = 2;
    attack->Fire();
    run(0.5);
    float afterBurst = fps->hitPoints;
    EXPECT_LE(afterBurst, 100 - 2 * 10.0f) << "two shots in the burst";
    EXPECT_GE(afterBurst, 100 - 2 * 10.5f);

    ai->target = nullptr;  // lost: the next burst stops after its first shot
    run(0.2);
    attack->Fire();
    run(0.5);
    EXPECT_NEAR(fps->hitPoints, afterBurst - 10.25f, 0.26f);
}

TEST_F(NPCAttackTest, AStrayShotSetsOffTheBarrelInItsWay) {
    NPCAttack* attack = biterAt(1.6f);
    Object* block = wall(kPlayerSpot + Vec3(0, 1.3f, 0.8f), {1, 1, 0.2f});
    auto* barrel = block->addComponent<ExplosiveObject>();
    frames(1);
    attack->FireOneShot();
    EXPECT_LT(barrel->hitPoints, 100) << "the enemies' shots use the same hit table";
    EXPECT_FLOAT_EQ(fps->hitPoints, 100);
}

}  // namespace
}  // namespace velkrin
