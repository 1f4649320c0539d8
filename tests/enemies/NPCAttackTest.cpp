/*
 * Checks how an enemy's attack aims, lands and is blocked, with the mission running but the
 * enemy's own routines stopped. The tests place a biter in front of the player, hand it a target
 * and a position to aim at, fire it, and mostly read the result from the player's hit points. The
 * leaning test goes through sight first: the AI picks the point to aim at, and the blow follows
 * it. A blow takes 10 to 10.5 points, and the bounds below are built on that.
 */
#include <gtest/gtest.h>

#include "AiFixture.h"
#include "platform/input/InputService.h"
#include "platform/physics/CapsuleCollider.h"
#include "player/FPSRigidBodyWalker.h"
#include "scenery/ExplosiveObject.h"
#include "state/PlayerPref.h"

namespace velkrin {
namespace {

/// A biter whose own thinking is switched off, so that each test aims and fires it by hand.
class NPCAttackTest : public test::AiFixture {
protected:
    // The routines are stopped before the target is set, so what the test writes here is what the
    // shot uses. The biter is also kept in `ai`, which replaces the one from an earlier call.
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

    // The wall stands at 0.8 m, halfway between the player and the biter at 1.6 m.
    wall(kPlayerSpot + Vec3(0, 1.5f, 0.8f), {3, 3, 0.1f});
    float before = fps->hitPoints;
    run(0.2);  // past fireRate
    attack->Fire();
    EXPECT_FLOAT_EQ(fps->hitPoints, before);
    // The flag is set for the wall as it was for the player, so it tells that something was
    // struck, not that the player was hurt.
    EXPECT_TRUE(attack->hitObject) << "the wall took the blow";
}

/// A player leaning out past a wall that hides the body is seen and hit where the leaning
/// body is; standing straight again, the player is hidden.
TEST_F(NPCAttackTest, ALeaningPlayerIsSeenAndShotAtTheLeanNodeNotTheBody) {
    auto* walker = player->getComponent<FPSRigidBodyWalker>();
    ASSERT_TRUE(walker && walker->leanObj);
    auto& input = engine->service<InputService>()->state();
    input.setButton("Lean Right", true, InputSource::Direct);
    run(0.5);
    Vec3 lean = walker->leanObj->transform().position();
    Vec3 side = lean - kPlayerSpot;
    // Height is dropped, so that the length is the sideways shift alone and can be compared with
    // leanDistance.
    side.y = 0;
    ASSERT_NEAR(glm::length(side), walker->leanDistance, 0.05f);
    side = glm::normalize(side);
    EXPECT_TRUE(walker->leanCol->enabled());
    // A wall a metre ahead covers the body and ends half a metre out to the leaning side.
    wall(kPlayerSpot + Vec3(0, 1.5f, 1) - side * 1.25f, {3.5f, 3, 0.1f});
    // The wall is 3.5 m wide and its centre is moved 1.25 m away from the lean, so its edge lies
    // 1.75 - 1.25 = 0.5 m out. The biter stands behind it at the lean node's x, where the line to
    // the node passes that edge.
    ai = place(kBiter, {lean.x, 0, kPlayerSpot.z + 2.05f}, 180, [](AI& a) { a.standWatch = true; });
    ai->stopAllRoutines();
    run(1.1);
    ai->target = player;
    ai->targetEyeHeight = ai->playerAimHeight();
    ai->attackedTime = static_cast<float>(engine->time().time);  // it was just shot at

    ai->CanSeeTarget();
    // Sight swaps the target itself for the lean node; once the player stands straight, the same
    // call must put the player back.
    EXPECT_EQ(ai->target.get(), walker->leanObj.get());
    EXPECT_TRUE(ai->targetVisible);
    EXPECT_TRUE(ai->pursueTarget);
    EXPECT_LT(glm::distance(ai->targetPos, walker->leanObj->transform().position()), 1e-4f);

    // No routine is running to pass the seen position on, so the test does it before firing.
    ai->lastVisibleTargetPosition = ai->targetPos;
    float before = fps->hitPoints;
    ai->NPCAttackComponent->FireOneShot();
    EXPECT_LT(fps->hitPoints, before) << "the blow lands on the leaning body";

    input.setButton("Lean Right", false, InputSource::Direct);
    run(0.5);
    EXPECT_FALSE(walker->leanCol->enabled());
    ai->CanSeeTarget();
    EXPECT_EQ(ai->target.get(), player);
    EXPECT_FALSE(ai->targetVisible) << "the wall hides the body";
}

TEST_F(NPCAttackTest, CloseShotsAimExactlyAndFarOnesWander) {
    NPCAttack* close = biterAt(2);
    close->FireOneShot();
    EXPECT_EQ(close->targetPos, chest());
    // The first biter stands on the line between the second and the player, and the next biterAt
    // overwrites `ai`, so it has to go now.
    engine->destroy(&ai->object());
    frames(1);

    NPCAttack* far = biterAt(10);
    bool wandered = false;
    for (int shot = 0; shot < 20; ++shot) {
        far->FireOneShot();
        Vec3 off = far->targetPos - chest();
        for (int axis = 0; axis < 3; ++axis) EXPECT_LE(std::abs(off[axis]), far->inaccuracy);
        // The offset is bounded on each axis by inaccuracy; a single shot out of twenty that is
        // more than 1 cm off proves the wandering.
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
    // One shot takes 10 to 10.5 points, so the middle is 10.25 and 0.26 covers the spread of 0.25
    // with a little slack.
    EXPECT_NEAR(fps->hitPoints, afterBurst - 10.25f, 0.26f);
}

TEST_F(NPCAttackTest, AStrayShotSetsOffTheBarrelInItsWay) {
    NPCAttack* attack = biterAt(1.6f);
    Object* block = wall(kPlayerSpot + Vec3(0, 1.3f, 0.8f), {1, 1, 0.2f});
    auto* barrel = block->addComponent<ExplosiveObject>();
    // A frame passes so that the new component is running before it is hit.
    frames(1);
    attack->FireOneShot();
    EXPECT_LT(barrel->hitPoints, 100) << "the enemies' shots use the same hit table";
    EXPECT_FLOAT_EQ(fps->hitPoints, 100);
}

}  // namespace
}  // namespace velkrin
