/*
 * Counts the trigger and collision messages that a ContactLog on either side receives while bodies
 * touch, pass or separate. The log has to be added before the engine is stepped, as it counts from
 * then on. The later tests switch collisions off by layer pair or by collider pair and judge the
 * result by where the balls end up: at y = 0.5 on the floor, or well below it.
 */
#include "PhysicsFixture.h"

namespace velkrin::test {
namespace {

class ContactTest : public PhysicsTest {};

TEST_F(ContactTest, ABallFallingThroughATriggerSendsOneEnterAndOneExitToBoth) {
    Collider* zone = box(Vec3(0, 5, 0), Vec3(2, 1, 2));
    zone->setTrigger(true);
    auto* zoneLog = zone->object().addComponent<ContactLog>();
    Rigidbody* body = ball(Vec3(0, 8, 0), 0.25f);
    auto* ballLog = body->object().addComponent<ContactLog>();
    // Without a floor the ball falls about 11 m in this time, right through the zone between y =
    // 4.5 and 5.5, so both the enter and the exit happen.
    run(1.5f);
    EXPECT_LT(body->transform().position().y, 3) << "a trigger stops nothing";
    for (ContactLog* log : {zoneLog, ballLog}) {
        EXPECT_EQ(log->enters, 1);
        EXPECT_EQ(log->exits, 1);
        EXPECT_GT(log->stays, 0);
        EXPECT_EQ(log->collisions, 0);
    }
}

// The same path is run with a kinematic body, a dynamic one and none, which leaves the body as the
// sole difference.
TEST_F(ContactTest, WhatMovesIntoATriggerIsReportedOnlyWhenItHasABody) {
    struct Case {
        const char* what;
        bool body, kinematic;
        int enters;
    };
    for (Case c : {Case{"animated bone", true, true, 1}, Case{"falling crate", true, false, 1},
                   Case{"bare collider", false, false, 0}}) {
        Collider* mine = box(Vec3(0, 0, 20), Vec3(1));
        mine->setTrigger(true);
        auto* log = mine->object().addComponent<ContactLog>();
        BoxCollider* mover = box(Vec3(0, 0, 17), Vec3(0.5f));
        if (c.body) {
            auto* rb = mover->object().addComponent<Rigidbody>();
            rb->setKinematic(c.kinematic);
            rb->setUseGravity(false);
        }
        // Forty moves of 0.1 m take the mover from z = 17 to 21, through the trigger that begins
        // at 19.5.
        for (int i = 0; i < 40; ++i) {
            mover->transform().translate(Vec3(0, 0, 0.1f), true);
            engine.step(0.02f);
        }
        EXPECT_EQ(log->enters, c.enters) << c.what;
        // Removed at once, because the next case builds its objects in the same places.
        engine.destroyImmediate(&mine->object());
        engine.destroyImmediate(&mover->object());
    }
}

TEST_F(ContactTest, ATriggerLeftByADisabledBodyReportsTheExit) {
    Collider* zone = box(Vec3(0), Vec3(4));
    zone->setTrigger(true);
    auto* zoneLog = zone->object().addComponent<ContactLog>();
    Rigidbody* body = ball(Vec3(0));
    body->setUseGravity(false);
    run(0.1f);
    // Without an enter there would be no visit to end, so the exit check would mean nothing.
    ASSERT_EQ(zoneLog->enters, 1);
    // The ball does not move; switching its shape off has to count as leaving.
    body->object().getComponent<Collider>()->setEnabled(false);
    run(0.1f);
    EXPECT_EQ(zoneLog->exits, 1);
}

TEST_F(ContactTest, CollisionEnterComesOnceWithThePointAndTheOtherSide) {
    Collider* floor = ground();
    auto* floorLog = floor->object().addComponent<ContactLog>();
    Rigidbody* body = ball(Vec3(2, 1, 0));
    auto* ballLog = body->object().addComponent<ContactLog>();
    run(2);
    EXPECT_EQ(ballLog->collisions, 1) << "resting on the floor is one contact, not many";
    EXPECT_EQ(floorLog->collisions, 1);
    EXPECT_EQ(ballLog->lastCollision.collider, floor);
    EXPECT_EQ(floorLog->lastCollision.rigidbody, body);
    EXPECT_NEAR(ballLog->lastCollision.point.y, 0, 0.05f);
    EXPECT_NEAR(ballLog->lastCollision.point.x, 2, 0.05f);
    EXPECT_NEAR(ballLog->lastCollision.normal.y, 1, 1e-3f) << "points at the receiver";
    EXPECT_NEAR(floorLog->lastCollision.normal.y, -1, 1e-3f);
    // Taken as the other side's velocity less the receiver's: the floor is at rest and the ball
    // falls at about 3 m/s, so the ball sees roughly +3.
    EXPECT_GT(ballLog->lastCollision.relativeVelocity.y, 1) << "the floor rises toward the ball";
}

TEST_F(ContactTest, ALastingContactStaysEveryStepAndEndsWhenTheBodyLifts) {
    ground();
    Rigidbody* body = ball(Vec3(0, 0.6f, 0));
    auto* log = body->object().addComponent<ContactLog>();
    run(1);
    EXPECT_EQ(log->collisions, 1);
    // One second holds about 50 steps of 0.02 s, and the short drop of 0.1 m uses up only a few of
    // them.
    EXPECT_GT(log->touching, 20);
    EXPECT_EQ(log->separations, 0);
    // Keeps the body from falling back and starting a second contact.
    body->setUseGravity(false);
    body->object().transform().setPosition(Vec3(0, 5, 0));
    run(0.2f);
    EXPECT_EQ(log->separations, 1);
    // Remembered after the separation, to show that the count stands still from then on.
    int touching = log->touching;
    run(0.2f);
    EXPECT_EQ(log->touching, touching);
}

TEST_F(ContactTest, IgnoredLayerPairsPassThroughEachOther) {
    ground();
    Rigidbody* ghost = ball(Vec3(-1, 1, 0), 0.5f, 13);
    Rigidbody* solid = ball(Vec3(1, 1, 0), 0.5f, 8);
    physics.ignoreLayerCollision(0, 13);
    // Asked with the layers the other way round: the order of a pair does not matter.
    EXPECT_TRUE(physics.layerCollisionIgnored(13, 0));
    run(1);
    EXPECT_LT(ghost->transform().position().y, -1);
    EXPECT_NEAR(solid->transform().position().y, 0.5f, 0.05f);
    EXPECT_TRUE(physics.raycast(Vec3(-1, 5, 0), Vec3(0, -1, 0))) << "casts still see layer 13";
}

TEST_F(ContactTest, SwitchingALayerPairBackOnMakesThemCollideAgain) {
    Collider* floor = ground();
    Rigidbody* body = ball(Vec3(0, 0.5f, 0), 0.5f, 8);
    physics.ignoreLayerCollision(8, 0);
    run(0.2f);
    // In 0.2 s the ball sinks about 0.2 m into the floor, so the pair is switched back on while
    // the two overlap.
    EXPECT_LT(body->transform().position().y, 0.45f);
    physics.ignoreLayerCollision(8, 0, false);
    run(0.5f);
    // Had the pair stayed ignored, the ball would by now be near y = -1.9.
    EXPECT_GT(body->transform().position().y, 0.3f) << "pushed back out of the floor";
    (void)floor;
}

TEST_F(ContactTest, AnIgnoredPairOfCollidersPassesThroughWhileOthersStillCollide) {
    Collider* floor = ground();
    Rigidbody* ghost = ball(Vec3(-1, 1, 0));
    Rigidbody* solid = ball(Vec3(1, 1, 0));
    // Names two colliders and not their layers, so the second ball, made the same way, still
    // lands.
    physics.ignoreCollision(*ghost->object().getComponent<Collider>(), *floor);
    run(1);
    EXPECT_LT(ghost->transform().position().y, -1);
    EXPECT_NEAR(solid->transform().position().y, 0.5f, 0.05f);
}

}  // namespace
}  // namespace velkrin::test
