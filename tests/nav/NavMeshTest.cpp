/*
 * Bakes small levels and checks the routes, the refusals and the mesh's lifetime. There is no
 * common SetUp: a test adds its geometry, bakes and then queries, and geometry added later has no
 * effect until another bake. Most answers are judged by path status and length, with the walls
 * sized so that a detour is clearly longer than the straight 10 m from z = -5 to z = 5. Carving
 * obstacles and scene changes take effect through engine steps, so those tests step before they
 * query.
 */
#include "NavFixture.h"

#include "support/LogCapture.h"

#include "platform/nav/NavObstacle.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace velkrin::test {
namespace {

class NavMeshTest : public NavTest {};

TEST_F(NavMeshTest, APathGoesAroundAWall) {
    floor(30);
    wall(Vec3(0, 1, 0), Vec3(6, 1, 0.25f));
    bake();
    EXPECT_GT(nav.navMesh().tileCount(), 1) << "a 30 m floor is cut into tiles";
    NavPath path = nav.findPath(Vec3(0, 0, -5), Vec3(0, 0, 5));
    ASSERT_EQ(path.status, NavPath::Status::Complete);
    EXPECT_GT(path.corners.size(), 2u);
    // Touching the wall's end at x = 6 gives two legs of hypot(6, 5), about 7.8 m each and 15.6 m
    // together; 0.5 m is allowed for the mesh's coarseness.
    EXPECT_GT(path.length(), 2 * std::hypot(6.0f, 5.0f) - 0.5f);
    bool passesAnEnd = false;
    // One corner 0.4 m or more beyond the end at 6 is enough, on either side of the wall.
    for (const Vec3& c : path.corners) passesAnEnd |= std::abs(c.x) >= 6.4f;
    EXPECT_TRUE(passesAnEnd) << "keeps the agent radius from the wall's end";
    EXPECT_NEAR(path.corners.back().z, 5, 0.01f);
}

TEST_F(NavMeshTest, AnUnreachableGoalGivesAPartialPathAndOffMeshPointsNone) {
    floor(20);
    wall(Vec3(0, 1, 0), Vec3(10, 1, 0.25f));  // cuts the floor in two
    bake();
    NavPath path = nav.findPath(Vec3(0, 0, -5), Vec3(0, 0, 5));
    EXPECT_EQ(path.status, NavPath::Status::Partial);
    // The partial path stops on the start's side of the wall instead of claiming the goal.
    EXPECT_LT(path.corners.back().z, 0);
    // A goal off the mesh gives no path at all, unlike one that is on the mesh but cut off.
    EXPECT_FALSE(nav.findPath(Vec3(0, 0, -5), Vec3(40, 0, 0)).found());
    EXPECT_FALSE(nav.samplePosition(Vec3(40, 0, 0), 2));
    EXPECT_NEAR(nav.samplePosition(Vec3(3, 0.5f, 3), 2)->y, 0, 0.15f) << "on the floor";
}

TEST_F(NavMeshTest, SlopesAndStepsFollowTheAgentSettings) {
    floor(20);
    wall(Vec3(5, 0.15f, 5), Vec3(2, 0.15f, 2));  // a 0.3 m step: climbable
    wall(Vec3(-5, 0.5f, -5), Vec3(2, 0.5f, 2));  // a 1 m block: not
    bake();
    EXPECT_EQ(nav.findPath(Vec3(0), Vec3(5, 0.3f, 5)).status, NavPath::Status::Complete);
    NavMeshSettings tall;
    tall.maxClimb = 1.2f;
    // Asked before the second bake, because that replaces the mesh; the pair shows that maxClimb
    // alone opens the 1 m block.
    ASSERT_EQ(nav.findPath(Vec3(0), Vec3(-5, 1, -5)).status, NavPath::Status::Partial);
    ASSERT_TRUE(nav.bake(level, tall));
    EXPECT_EQ(nav.findPath(Vec3(0), Vec3(-5, 1, -5)).status, NavPath::Status::Complete);
}

TEST_F(NavMeshTest, ALevelWithoutWalkableGroundSaysSoAndAgentsStandStill) {
    LogCapture log;
    wall(Vec3(0, 0, 0), Vec3(0.1f, 5, 0.1f));  // a thin pole: nothing to stand on
    EXPECT_FALSE(nav.bake(level));
    EXPECT_FALSE(nav.bake(TriangleMesh{}));
    EXPECT_TRUE(log.contains("no walkable surface"));
    NavAgent* a = agent(Vec3(0));
    EXPECT_TRUE(log.contains("has no navmesh"));
    EXPECT_FALSE(a->isOnNavMesh());
    EXPECT_FALSE(a->setDestination(Vec3(3, 0, 0)));
    run(0.5f);
    EXPECT_EQ(a->transform().position(), Vec3(0));
}

// Ground kilometres across would need more tiles than a polygon reference can address (and
// their count overflows an int); the bake refuses it instead of throwing.
TEST_F(NavMeshTest, AWalkableAreaTooLargeToTileIsRefused) {
    LogCapture log;
    for (float half : {2e4f, 1e9f}) {
        TriangleMesh ground;
        // The indices wind so that both triangles face up, so the ground is refused for its size
        // and not for its direction.
        ground.vertices = {{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}};
        ground.indices = {0, 2, 1, 0, 3, 2};
        EXPECT_FALSE(nav.bake(ground)) << half;
    }
    EXPECT_TRUE(log.contains("too large"));
}

TEST_F(NavMeshTest, BakingTheSceneUsesItsStaticBoxesOnly) {
    // Takes full sizes, whereas wall() takes half extents: 12 by 2 by 0.5 here is the same wall as
    // 6, 1, 0.25 there.
    auto box = [&](Vec3 at, Vec3 size) {
        Object* o = engine.createObject("box");
        o->transform().setPosition(at);
        o->addComponent<BoxCollider>()->setSize(size);
        return o;
    };
    box(Vec3(0, -0.5f, 0), Vec3(20, 1, 20));
    box(Vec3(0, 1, 0), Vec3(12, 2, 0.5f));
    // It would span the floor's whole width, as would the inactive one below, so baking either
    // would leave the path partial.
    box(Vec3(0, 1, -3), Vec3(20, 2, 0.5f))->addComponent<Rigidbody>();  // moves: not baked
    box(Vec3(0, 1, 3), Vec3(20, 2, 0.5f))->setActive(false);
    ASSERT_TRUE(nav.bakeScene());
    NavPath path = nav.findPath(Vec3(0, 0, -5), Vec3(0, 0, 5));
    EXPECT_EQ(path.status, NavPath::Status::Complete);
    // The straight way is 10 m, so a longer one proves that the static wall was baked.
    EXPECT_GT(path.length(), 14);
}

TEST_F(NavMeshTest, ALevelBakedWhileLoadingInTheBackgroundKeepsItsMeshUntilItIsLeft) {
    engine.scenes().add("menu", [](SceneBuild&) {});
    engine.scenes().add("level", [this](SceneBuild& build) {
        Object* ground = engine.createObject("ground");
        ground->transform().setPosition(Vec3(0, -0.5f, 0));
        ground->addComponent<BoxCollider>()->setSize(Vec3(20, 1, 20));
        // Baking is queued as a stage of the load, after the ground it needs has been created.
        build.stage([this] { nav.bakeScene(); });
    });
    engine.scenes().load("menu");
    engine.step(0.02f);
    auto loading = engine.scenes().loadAsync("level");
    // The limit of 10 steps turns a load that never finishes into a failure instead of a hang.
    for (int i = 0; i < 10 && !loading->isDone(); ++i) engine.step(0.02f);
    ASSERT_TRUE(loading->isDone());
    EXPECT_FALSE(nav.navMesh().empty()) << "the menu's unloading must not take the new mesh";
    engine.scenes().load("menu");
    engine.step(0.02f);
    EXPECT_TRUE(nav.navMesh().empty()) << "leaving the level drops its mesh";
}

TEST_F(NavMeshTest, ACarvingObstacleCutsThePathUntilItGoes) {
    floor(20);
    bake();
    Object* barricade = engine.createObject("barricade");
    barricade->transform().setPosition(Vec3(0, 1, 0));
    auto* obstacle = barricade->addComponent<NavObstacle>();
    obstacle->setSize(Vec3(8, 2, 1));
    obstacle->setCarving(true);
    engine.step(1 / 60.0f);
    NavPath around = nav.findPath(Vec3(0, 0, -5), Vec3(0, 0, 5));
    ASSERT_EQ(around.status, NavPath::Status::Complete);
    // Going round an end at x = 4 takes at least 2 * hypot(4, 5), about 12.8 m.
    EXPECT_GT(around.length(), 12);
    barricade->setActive(false);
    // The mesh gets its ground back during this step, so the query has to come after it.
    engine.step(1 / 60.0f);
    EXPECT_NEAR(nav.findPath(Vec3(0, 0, -5), Vec3(0, 0, 5)).length(), 10, 0.1f);
}

}  // namespace
}  // namespace velkrin::test
