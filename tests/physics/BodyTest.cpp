/*
 * Drives rigid bodies through gravity, forces, collisions and sleep, and compares the outcome with
 * hand-computed physics. Tests set up bodies, push them and then step the engine; velocities are
 * read after a step, since forces are applied there. Bounds are chosen so that the wrong behaviour
 * lands clearly outside them, while tolerances leave room for motion being integrated in discrete
 * steps. Gravity is switched off where it would blur the effect being measured.
 */
#include "PhysicsFixture.h"

#include <cmath>

namespace velkrin::test {
namespace {

class BodyTest : public PhysicsTest {};

TEST_F(BodyTest, ADynamicBodyFallsAndMovesItsObject) {
    ground();
    Rigidbody* body = ball(Vec3(0, 5, 0));
    run(0.5f);
    float y = body->transform().position().y;
    // Free fall for 0.5 s covers 0.5 * 9.81 * 0.25, about 1.23 m, which puts the body near y =
    // 3.77.
    EXPECT_NEAR(y, 5 - 0.5f * 9.81f * 0.25f, 0.15f);
    EXPECT_LT(body->velocity().y, -4);
    run(2);
    EXPECT_NEAR(body->transform().position().y, 0.5f, 0.05f);
}

TEST_F(BodyTest, AKinematicBodyFollowsItsObjectAndIsNotPushed) {
    Rigidbody* wall = ball(Vec3(0, 0, 0), 0.5f);
    wall->setKinematic(true);
    Rigidbody* bullet = ball(Vec3(0, 0, -3), 0.2f);
    bullet->setUseGravity(false);
    // Heavy and fast, so a wall that could be pushed at all would visibly move. Unhindered, the
    // bullet would be at z = 7 after 0.5 s.
    bullet->setMass(50);
    bullet->setVelocity(Vec3(0, 0, 20));
    run(0.5f);
    EXPECT_EQ(wall->transform().position(), Vec3(0));
    EXPECT_LT(bullet->transform().position().z, 0) << "bounced off";

    wall->transform().setPosition(Vec3(5, 0, 0));
    run(0.04f);
    // The ray comes down at the new place, so a hit shows that the body moved along with its
    // object.
    EXPECT_EQ(physics.raycast(Vec3(5, 5, 0), Vec3(0, -1, 0))->rigidbody, wall);
}

TEST_F(BodyTest, AMovingKinematicBodyPushesDynamicOnes) {
    ground();
    Rigidbody* pusher = ball(Vec3(-2, 0.5f, 0));
    pusher->setKinematic(true);
    Rigidbody* crate = ball(Vec3(0, 0.5f, 0));
    for (int i = 0; i < 50; ++i) {
        // Moves 0.05 m per 0.02 s step, or 2.5 m/s, and ends at x = 0.5, beyond where the crate
        // started.
        pusher->transform().translate(Vec3(0.05f, 0, 0), true);
        engine.step(0.02f);
    }
    EXPECT_GT(crate->transform().position().x, 0.4f);
}

TEST_F(BodyTest, ExplosionForcePushesOutwardAndFallsOffWithDistance) {
    struct Case {
        Vec3 position;
        bool pushed;
    };
    std::vector<std::pair<Rigidbody*, Case>> bodies;
    for (Case c : {Case{Vec3(2, 0, 0), true}, Case{Vec3(0, 0, -3), true},
                   Case{Vec3(-4, 0, 0), true}, Case{Vec3(0, 0, 6), false}}) {
        Rigidbody* b = ball(c.position, 0.25f);
        b->setUseGravity(false);
        // The push falls linearly from 10 at the centre to 0 at radius 5: 2 m away leaves 6, 3 m
        // leaves 4, 4 m leaves 2, and the ball at 6 m gets nothing.
        b->addExplosionForce(10, Vec3(0), 5, 0, ForceMode::Impulse);
        bodies.push_back({b, c});
    }
    engine.step(0.02f);
    for (auto& [body, c] : bodies) {
        Vec3 v = body->velocity();
        if (!c.pushed) {
            EXPECT_EQ(v, Vec3(0)) << "beyond the radius";
            // Must skip the direction check below, as a zero velocity cannot be normalised.
            continue;
        }
        float distance = glm::length(c.position);
        EXPECT_NEAR(glm::length(v), 10 * (1 - distance / 5), 0.05f);
        EXPECT_GT(glm::dot(glm::normalize(v), glm::normalize(c.position)), 0.999f);
    }
}

TEST_F(BodyTest, TheUpwardsModifierLiftsWhatTheBlastPushes) {
    Rigidbody* b = ball(Vec3(3, 0, 0), 0.25f);
    b->setUseGravity(false);
    // The ball is level with the blast and has no gravity, so its upward speed can come only from
    // the modifier of 2.
    b->addExplosionForce(10, Vec3(0), 10, 2, ForceMode::Impulse);
    engine.step(0.02f);
    EXPECT_GT(b->velocity().y, 1);
    EXPECT_GT(b->velocity().x, 1);
}

TEST_F(BodyTest, ForceModesScaleByMassAsTheirNamesSay) {
    struct Case {
        ForceMode mode;
        float expectedSpeed;  // of a 2 kg body pushed with 4 units for one 0.02 s step
    };
    // Worked out: Force gives 0.04, Acceleration 0.08, Impulse 2 and VelocityChange 4. Only Force
    // and Impulse divide by the mass, and only Force and Acceleration multiply by the step.
    for (auto [mode, expected] :
         {Case{ForceMode::Force, 4 / 2.0f * 0.02f}, Case{ForceMode::Acceleration, 4 * 0.02f},
          Case{ForceMode::Impulse, 4 / 2.0f}, Case{ForceMode::VelocityChange, 4}}) {
        // The mode's number spreads the bodies 10 m apart in z, as earlier ones stay in the world
        // and must not be touched.
        Rigidbody* b = ball(Vec3(0, 0, 10 * static_cast<float>(mode)), 0.25f);
        b->setUseGravity(false);
        b->setMass(2);
        b->addForce(Vec3(4, 0, 0), mode);
        engine.step(0.02f);
        EXPECT_NEAR(b->velocity().x, expected, 1e-3f) << static_cast<int>(mode);
    }
}

TEST_F(BodyTest, AFastSmallBodyDoesNotPassThroughAThinWall) {
    box(Vec3(0, 0, 5), Vec3(4, 4, 0.1f));
    Rigidbody* grenade = ball(Vec3(0), 0.05f);
    grenade->setUseGravity(false);
    // A step of 1.2 m dwarfs the 0.1 m wall, so testing positions at the ends of steps could miss
    // it altogether.
    grenade->setVelocity(Vec3(0, 0, 60));  // 1.2 m per step
    run(0.3f);
    EXPECT_LT(grenade->transform().position().z, 5);
}

TEST_F(BodyTest, TimeScaleZeroFreezesBodiesAndBulletTimeSlowsThem) {
    Rigidbody* body = ball(Vec3(0, 10, 0));
    run(0.2f);
    Vec3 before = body->transform().position();
    engine.time().timeScale = 0;
    run(1);
    EXPECT_EQ(body->transform().position(), before);

    engine.time().timeScale = 0.35f;
    // Scaled together with the time scale, so a real second still holds 50 physics steps: 0.35 /
    // 0.007.
    engine.time().fixedDeltaTime = 0.02f * 0.35f;
    Vec3 v0 = body->velocity();
    run(1);
    float slowedGain = v0.y - body->velocity().y;
    EXPECT_NEAR(slowedGain, 9.81f * 0.35f, 0.1f) << "a second of real time is 0.35 s of play";
}

TEST_F(BodyTest, RelativeTorqueSpinsAboutTheBodysOwnAxesUpToTheLimit) {
    Rigidbody* b = ball(Vec3(0), 0.25f);
    b->setUseGravity(false);
    b->setAngularDrag(0);
    b->transform().setRotation(math::angleAxis(90, Vec3(0, 0, 1)));  // local up is world -x
    // Lets the body take over the new rotation before a torque is given in its own axes.
    engine.step(0.02f);
    // The limit is set in degrees: 10 rad/s is about 573. The push of 100 exceeds it, so the speed
    // ends at the limit and w.x near -573.
    b->setMaxAngularVelocity(math::degrees(10));
    b->addRelativeTorque(Vec3(0, 100, 0), ForceMode::VelocityChange);
    engine.step(0.02f);
    Vec3 w = b->angularVelocity();
    EXPECT_NEAR(glm::length(w), math::degrees(10), 0.5f);
    EXPECT_LT(w.x, -500) << "about the local up axis";
}

TEST_F(BodyTest, FrozenRotationKeepsABodyUpright) {
    ground();
    Object* o = engine.createObject("player");
    o->transform().setPosition(Vec3(0, 1.5f, 0));
    o->addComponent<BoxCollider>()->setSize(Vec3(0.6f, 2, 0.6f));
    auto* body = o->addComponent<Rigidbody>();
    body->setFreezeRotation(true);
    // Acts 1 m above the centre at y = 1.5, a lever that would topple a body free to turn.
    body->addForceAtPosition(Vec3(0, 0, 50), Vec3(0, 2.5f, 0), ForceMode::Impulse);
    run(1);
    EXPECT_NEAR(glm::dot(o->transform().up(), math::kUp), 1, 1e-4f);
    EXPECT_GT(o->transform().position().z, 1);
}

TEST_F(BodyTest, FrictionAndBounceFollowTheMaterialsAndTheStrongerCombineRule) {
    PhysicsMaterial slick;
    slick.dynamicFriction = slick.staticFriction = 0.1f;
    ground()->setMaterial(slick);
    PhysicsMaterial grippy;
    grippy.dynamicFriction = grippy.staticFriction = 1;
    // With Maximum the pair's friction is 1 and the box stops after about 1.3 m. Averaged with the
    // floor's 0.1 it would be 0.55 and the box would slide about 2.3 m, past the bound of 2 below.
    grippy.frictionCombine = PhysicsMaterial::Combine::Maximum;
    auto slider = [&](float x, const PhysicsMaterial& m) {
        BoxCollider* c = box(Vec3(x, 0.5f, 0), Vec3(1));
        c->setMaterial(m);
        auto* body = c->object().addComponent<Rigidbody>();
        body->setVelocity(Vec3(0, 0, 5));
        return body;
    };
    Rigidbody* sliding = slider(-3, slick);
    Rigidbody* gripping = slider(3, grippy);
    run(2);
    float slid = sliding->transform().position().z, gripped = gripping->transform().position().z;
    EXPECT_GT(slid, 7) << "friction 0.1 brakes at about 1 m/s²";
    EXPECT_LT(gripped, 2) << "the grippy box's Maximum rule wins over the floor's Average";

    PhysicsMaterial rubber;
    rubber.bounciness = 1;
    // Maximum keeps the floor's own material from damping the bounce.
    rubber.bounceCombine = PhysicsMaterial::Combine::Maximum;
    Rigidbody* ball_ = ball(Vec3(10, 3, 0));
    ball_->object().getComponent<Collider>()->setMaterial(rubber);
    // Tracked only after the fall, or the starting height of 3 m would pass for a bounce.
    float highest = 0;
    run(0.8f);  // falls 2.5 m in about 0.7 s
    for (int i = 0; i < 40; ++i) {
        engine.step(0.02f);
        highest = std::max(highest, ball_->transform().position().y);
    }
    EXPECT_GT(highest, 2) << "bounced back up";
}

TEST_F(BodyTest, ContactsListWhereABodyTouchesTheFloor) {
    Collider* floor = ground();
    BoxCollider* crate = box(Vec3(0, 0.6f, 0), Vec3(1));
    crate->object().addComponent<Rigidbody>();
    run(1);
    auto points = physics.contacts(*crate);
    // An empty list would pass the loop below without checking anything.
    ASSERT_FALSE(points.empty());
    for (const ContactPoint& p : points) {
        EXPECT_EQ(p.other, floor);
        EXPECT_NEAR(p.point.y, 0, 0.02f);
        EXPECT_NEAR(p.normal.y, 1, 1e-3f) << "toward the crate";
    }
    EXPECT_NEAR(physics.contacts(*floor).front().normal.y, -1, 1e-3f);
}

TEST_F(BodyTest, MovingTheObjectOfADynamicBodyTeleportsIt) {
    Rigidbody* b = ball(Vec3(0, 10, 0));
    run(0.2f);
    b->transform().setPosition(Vec3(20, 30, 0));
    engine.step(0.02f);
    EXPECT_NEAR(b->transform().position().x, 20, 1e-4f);
    // In one step the body can fall only a few centimetres, even with the speed gained before the
    // move.
    EXPECT_GT(b->transform().position().y, 29.9f);
}

TEST_F(BodyTest, ARestingBodyFallsAsleepAndWakesWhenPushed) {
    ground();
    Rigidbody* b = ball(Vec3(0, 0.5f, 0));
    run(4);
    EXPECT_TRUE(b->isSleeping());
    b->addForce(Vec3(0, 5, 0), ForceMode::Impulse);
    // Asked before the next step: the push itself wakes the body.
    EXPECT_FALSE(b->isSleeping());
    engine.step(0.02f);
    EXPECT_GT(b->transform().position().y, 0.5f);
}

TEST_F(BodyTest, DestroyingABodyMidFlightLeavesTheWorldSound) {
    ground();
    Rigidbody* a = ball(Vec3(0, 3, 0));
    Rigidbody* b = ball(Vec3(0, 5, 0));
    run(0.2f);
    engine.destroy(&a->object());
    b->object().getComponent<Collider>()->setEnabled(false);  // a shapeless body still falls
    run(0.5f);
    EXPECT_LT(b->transform().position().y, 3);
    // The ray ends at y = 0.5, above the ground, so a hit could come only from a shape left behind
    // by one of the two balls.
    EXPECT_FALSE(physics.raycast(Vec3(0, 10, 0), Vec3(0, -1, 0), 9.5f));
}

}  // namespace
}  // namespace velkrin::test
