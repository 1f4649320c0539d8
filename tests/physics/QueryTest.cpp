/*
 * Casts rays, spheres and capsules at three parallel walls and checks what is hit, how far away
 * and in which order. The expected distances follow from the walls' places and sizes, less the
 * radius of the cast shape. Masks, trigger handling and enabled or active state then take
 * colliders out of the result, and the tests check that the next one behind is found instead.
 */
#include "PhysicsFixture.h"

namespace velkrin::test {
namespace {

class QueryTest : public PhysicsTest {
protected:
    // Three walls across +z at 2, 4 and 6 m, on layers 0, 5 and 6.
    void SetUp() override {
        // Sizes are full extents, so a wall 0.2 m thick at z = 2 has its front face at 1.9. The
        // others are at 3.9 and 5.9.
        near = box(Vec3(0, 0, 2), Vec3(4, 4, 0.2f), 0);
        middle = box(Vec3(0, 0, 4), Vec3(4, 4, 0.2f), 5);
        far = box(Vec3(0, 0, 6), Vec3(4, 4, 0.2f), 6);
    }
    BoxCollider *near = nullptr, *middle = nullptr, *far = nullptr;
};

TEST_F(QueryTest, RaycastFindsTheNearestHitOnTheMaskedLayers) {
    struct Case {
        LayerMask mask;
        Collider* expected;
    };
    for (auto [mask, expected] : {Case{layers::kAll, near}, Case{layers::mask({5, 6}), middle},
                                  Case{layers::bit(6), far}, Case{layers::bit(7), nullptr}}) {
        SCOPED_TRACE(testing::Message() << "mask " << mask);
        // The direction is 3 long, but the distance must still come out in metres: 1.9 for the
        // near wall, not 1.9 / 3.
        auto hit = physics.raycast(Vec3(0), Vec3(0, 0, 3), 100, mask);  // direction not unit
        ASSERT_EQ(hit.has_value(), expected != nullptr) << mask;
        if (!hit) continue;
        EXPECT_EQ(hit->collider, expected);
        EXPECT_EQ(hit->object, &expected->object());
        EXPECT_NEAR(hit->distance, expected->transform().position().z - 0.1f, 1e-3f);
        // The ray starts at the origin and runs along z, so the hit's z equals its distance.
        EXPECT_NEAR(hit->point.z, hit->distance, 1e-3f);
        EXPECT_NEAR(hit->normal.z, -1, 1e-3f);
        EXPECT_EQ(hit->rigidbody, nullptr);
    }
    EXPECT_FALSE(physics.raycast(Vec3(0), Vec3(0, 0, 1), 1.5f)) << "stops at its length";
    EXPECT_FALSE(physics.raycast(Vec3(0), Vec3(0, 0, -1))) << "looks one way only";
}

TEST_F(QueryTest, RaycastAllReturnsEveryHitNearestFirst) {
    // Casting from behind meets the walls in the reverse of the order they were made in, so the
    // result has to be sorted by distance: 3.9, 5.9 and 7.9 m.
    auto hits = physics.raycastAll(Vec3(0, 0, 10), Vec3(0, 0, -1), 100);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, far);
    EXPECT_EQ(hits[1].collider, middle);
    EXPECT_EQ(hits[2].collider, near);
    EXPECT_LT(hits[0].distance, hits[1].distance);
    EXPECT_LT(hits[1].distance, hits[2].distance);
    EXPECT_EQ(physics.raycastAll(Vec3(0, 0, 10), Vec3(0, 0, -1), 100, layers::bit(5)).size(), 1u);
}

TEST_F(QueryTest, ALayerChangeCountsForTheNextCastAtOnce) {
    near->object().setLayer(13);  // say, a zombie that just died
    // No engine step lies between the change and the cast, so the cast must not use a stale layer.
    EXPECT_EQ(physics.raycast(Vec3(0), Vec3(0, 0, 1), 100, ~layers::bit(13))->collider, middle);
}

TEST_F(QueryTest, TriggersAreHitOnlyWhenAsked) {
    Collider* zone = box(Vec3(0, 0, 1), Vec3(1), 0);
    zone->setTrigger(true);
    // With no trigger argument the zone is hit; with Ignore the ray goes through it to the wall
    // behind.
    EXPECT_EQ(physics.raycast(Vec3(0), Vec3(0, 0, 1))->collider, zone);
    auto solid = physics.raycast(Vec3(0), Vec3(0, 0, 1), 100, layers::kAll, QueryTriggers::Ignore);
    EXPECT_EQ(solid->collider, near);
}

TEST_F(QueryTest, DisabledCollidersAreNotHit) {
    near->setEnabled(false);
    EXPECT_EQ(physics.raycast(Vec3(0), Vec3(0, 0, 1))->collider, middle);
    // The collider is enabled again while its object is inactive and must still be passed over: a
    // hit needs both.
    near->object().setActive(false);
    near->setEnabled(true);
    EXPECT_EQ(physics.raycast(Vec3(0), Vec3(0, 0, 1))->collider, middle);
    near->object().setActive(true);
    EXPECT_EQ(physics.raycast(Vec3(0), Vec3(0, 0, 1))->collider, near);
}

TEST_F(QueryTest, SphereCastTouchesWhatARayWouldMiss) {
    Collider* post = box(Vec3(0.8f, 0, -3), Vec3(0.2f), 3);
    Vec3 back(0, 0, -1);
    EXPECT_FALSE(physics.raycast(Vec3(0), back, 10));
    // The post's near side is at x = 0.7, so a sphere of radius 0.75 overlaps it by 5 cm and
    // touches its edge after about 2.6 m.
    auto hit = physics.sphereCast(Vec3(0), 0.75f, back, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, post);
    EXPECT_NEAR(hit->point.x, 0.7f, 0.05f);
    EXPECT_GT(hit->distance, 2.0f);
    EXPECT_LT(hit->distance, 3.0f);
    EXPECT_FALSE(physics.sphereCast(Vec3(0), 0.75f, back, 10, ~layers::bit(3)));
}

TEST_F(QueryTest, CapsuleCastAndOverlapCoverTheWholeCapsule) {
    Collider* shelf = box(Vec3(0, 1.8f, -3), Vec3(1, 0.2f, 1), 3);
    Vec3 feet(0), head(0, 2, 0);
    EXPECT_FALSE(physics.sphereCast(feet, 0.3f, Vec3(0, 0, -1), 10)) << "passes under the shelf";
    auto hit = physics.capsuleCast(feet, head, 0.3f, Vec3(0, 0, -1), 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, shelf);
    // The shelf's front is half its 1 m depth nearer than its centre, and the capsule touches it
    // one radius earlier, at 2.2 m.
    EXPECT_NEAR(hit->distance, 3 - 0.5f - 0.3f, 0.02f);
    EXPECT_NEAR(physics.capsuleCast(feet, head, 0.3f, Vec3(0, 0, 1), 10)->distance, 1.9f - 0.3f,
                0.02f);

    // The near wall's face is 0.4 m from the capsule's axis, between the two radii tried.
    EXPECT_TRUE(physics.checkCapsule(Vec3(0, 0, 1.5f), Vec3(0, 3, 1.5f), 0.5f));
    EXPECT_FALSE(physics.checkCapsule(Vec3(0, 0, 1.5f), Vec3(0, 3, 1.5f), 0.3f));
    EXPECT_EQ(physics.overlapCapsule(Vec3(0, 1, -3), Vec3(0, 2, -3), 0.2f).front(), shelf);
}

TEST_F(QueryTest, BoundsAreTheShapeInTheWorld) {
    Aabb b = near->bounds();
    EXPECT_NEAR(b.min.x, -2, 1e-4f);
    EXPECT_NEAR(b.max.y, 2, 1e-4f);
    EXPECT_NEAR(b.min.z, 1.9f, 1e-4f);
    near->transform().setLocalScale(Vec3(2, 1, 1));
    // The engine is stepped between scaling and reading, unlike the layer and enable changes
    // above, which are queried at once. Doubled, the wall reaches x = 4, so the ray at 3.5 now
    // hits it.
    engine.step(0.02f);
    EXPECT_NEAR(near->bounds().max.x, 4, 1e-4f);
    EXPECT_EQ(physics.raycast(Vec3(3.5f, 0, 0), Vec3(0, 0, 1))->collider, near);
}

TEST_F(QueryTest, LinecastStopsAtItsEndPoint) {
    // Ends 0.1 m before the near wall's face.
    EXPECT_FALSE(physics.linecast(Vec3(0), Vec3(0, 0, 1.8f)));
    EXPECT_EQ(physics.linecast(Vec3(0), Vec3(0, 0, 5))->collider, near);
    EXPECT_EQ(physics.linecast(Vec3(0, 0, 5), Vec3(0))->collider, middle);
}

TEST_F(QueryTest, OverlapSphereListsTouchingCollidersOfTheMask) {
    Rigidbody* body = ball(Vec3(0, 0, 3), 0.3f, 9);
    // The sphere reaches from z = 1.8 to 4.2, past the faces at 2.1 and 3.9 but not to the far
    // wall.
    auto found = physics.overlapSphere(Vec3(0, 0, 3), 1.2f);
    EXPECT_EQ(found.size(), 3u);  // near, middle and the ball
    EXPECT_NE(std::find(found.begin(), found.end(), body->object().getComponent<Collider>()),
              found.end());
    EXPECT_EQ(physics.overlapSphere(Vec3(0, 0, 3), 1.2f, layers::bit(9)).size(), 1u);
    // The mask leaves out the ball, and the near wall is 0.9 m away, beyond the radius.
    EXPECT_TRUE(physics.overlapSphere(Vec3(0, 0, 3), 0.5f, layers::bit(0)).empty());
}

TEST_F(QueryTest, HitsOnABodyNameTheBodyAndTheCollider) {
    Rigidbody* body = ball(Vec3(0, 0, 1), 0.25f, 4);
    auto hit = physics.raycast(Vec3(0), Vec3(0, 0, 1));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->rigidbody, body);
    EXPECT_EQ(hit->collider, body->object().getComponent<Collider>());
    EXPECT_NEAR(hit->distance, 0.75f, 1e-3f);
}

}  // namespace
}  // namespace velkrin::test
